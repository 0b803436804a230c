#pragma once
// How the program ends when no one closes the window: SIGTERM, SIGINT and SIGHUP (a shutdown, a
// Ctrl+C, a closed terminal), the X server going away at a logout without a session manager, and
// on Windows the end of the user's session. Each counts as a close of the window: the state is
// saved once, and the program ends with 0; further signals are absorbed until it has ended. SIGXFSZ and SIGPIPE are
// ignored, so that a write beyond the file-size limit, or to an X server that is gone, fails instead of ending the
// program.
//
// One per process, made by the program's entry; windows in tests run without it. How each
// platform hears of the end is in its own file (SitzungsEndePosix.cpp, SitzungsEndeWindows.cpp).

#include <QObject>

class TKavento;

class TSitzungsEnde : public QObject {
  Q_OBJECT
public:
  explicit TSitzungsEnde(TKavento& fenster);
  ~TSitzungsEnde() override;
  TSitzungsEnde(const TSitzungsEnde&) = delete;
  TSitzungsEnde& operator=(const TSitzungsEnde&) = delete;

  // The event loop, unless the session ended already, while the window was being shown (an
  // error box of the load runs a loop of its own); returns the program's exit code.
  int Ausfuehren();

private:
  // Saves as at a close and leaves the event loop.
  void Beende();

  bool Beendet = false;

  TKavento& Fenster;
};
