#include "SitzungsEnde.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "window/fenster/Kavento.h"

namespace {

// The window whose state is saved when the process ends unasked.
TKavento* Aktiv = nullptr;

// A signal only writes a byte here; the event loop reads it and ends the session.
int Rohr[2] = {-1, -1};

void BeimSignal(int) {
  const int fehler = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(Rohr[1], &byte, 1);
  errno = fehler;
}

void BeimExit() {
  if (Aktiv) Aktiv->Sitzungsende();
}

}  // namespace

TSitzungsEnde::TSitzungsEnde(TKavento& fenster) : Fenster(fenster) {
  Aktiv = &fenster;
  std::signal(SIGXFSZ, SIG_IGN);
  // A write to an X server that has gone away (or to a closed error output) then fails instead of
  // ending the program before it could save.
  std::signal(SIGPIPE, SIG_IGN);
  if (::pipe2(Rohr, O_CLOEXEC | O_NONBLOCK) == 0) {
    const auto* melder = new QSocketNotifier(Rohr[0], QSocketNotifier::Read, this);
    connect(melder, &QSocketNotifier::activated, this, [this] {
      char bytes[16];
      while (::read(Rohr[0], bytes, sizeof bytes) > 0) {
      }
      Beende();
    });
    struct sigaction aktion {};
    aktion.sa_handler = &BeimSignal;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (const int nummer : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(nummer, &aktion, nullptr);
  }
  // Qt ends the process with exit() when the X server goes away, as at a logout without a
  // session manager. The handler then saves after every static object made since this point is
  // gone, so a save uses none that ends: the settings keys are made before main and hold nothing
  // to destroy (persistence/EinstellungsSchluessel.cpp), the messages are never destroyed
  // (i18n/Meldungen.cpp).
  std::atexit(&BeimExit);
}

TSitzungsEnde::~TSitzungsEnde() {
  // The state is saved by now: a signal still on its way (logind sends SIGHUP behind SIGTERM)
  // must not turn the program's end into a kill.
  for (const int nummer : {SIGTERM, SIGINT, SIGHUP}) std::signal(nummer, SIG_IGN);
  Aktiv = nullptr;
}
