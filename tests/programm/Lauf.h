#pragma once
// One run of the built program as a player starts it: in a working folder of its own, on the
// given Qt platform, with limits set in the child before it starts (as "ulimit" does), its error
// output kept in a file. The test then sends it signals, waits for files and for its end.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLauf {
public:
  struct TStart {
    QString Ordner;
    QString Plattform = QStringLiteral("offscreen");
    QString Anzeige;               // DISPLAY for the xcb platform
    std::function<void()> ImKind;  // limits, set in the child just before the start
  };

  explicit TLauf(const TStart& start) {
    const QByteArray ordner = QFile::encodeName(start.Ordner);
    // A pipe, not a file: a file-size limit of the child would cut a file short.
    int rohr[2] = {-1, -1};
    if (::pipe2(rohr, O_CLOEXEC) != 0) return;
    const QByteArray plattform = start.Plattform.toUtf8();
    const QByteArray anzeige = start.Anzeige.toUtf8();
    Pid = ::fork();
    if (Pid == 0) {
      if (::chdir(ordner.constData()) != 0) ::_exit(126);
      ::dup2(rohr[1], STDERR_FILENO);
      ::setenv("QT_QPA_PLATFORM", plattform.constData(), 1);
      ::setenv("LANG", "C.UTF-8", 1);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      ::setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 1);
      if (!anzeige.isEmpty()) ::setenv("DISPLAY", anzeige.constData(), 1);
      for (const int nummer : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) ::signal(nummer, SIG_DFL);
      const rlimit keinAbbild{0, 0};
      ::setrlimit(RLIMIT_CORE, &keinAbbild);
      if (start.ImKind) start.ImKind();
      ::execl(KAVENTO_PROGRAMM, KAVENTO_PROGRAMM, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(rohr[1]);
    Ausgabe = rohr[0];
    ::fcntl(Ausgabe, F_SETFL, O_NONBLOCK);
  }
  ~TLauf() {
    if (Ausgabe >= 0) ::close(Ausgabe);
    if (Pid > 0 && !Ende) {
      ::kill(Pid, SIGKILL);
      ::waitpid(Pid, nullptr, 0);
    }
  }
  TLauf(const TLauf&) = delete;
  TLauf& operator=(const TLauf&) = delete;

  void Signal(int nummer) const { ::kill(Pid, nummer); }

  // The exit code, or 128 + the signal that ended it; nothing while it still runs after the wait.
  std::optional<int> Warte(int sekunden = 60) {
    QElapsedTimer uhr;
    uhr.start();
    while (!Ende) {
      int status = 0;
      const pid_t r = ::waitpid(Pid, &status, WNOHANG);
      if (r == Pid) {
        Ende = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
      } else if (uhr.elapsed() >= sekunden * 1000) {
        break;
      } else {
        QThread::msleep(20);
      }
    }
    return Ende;
  }
  bool Laeuft() {
    Warte(0);
    return !Ende;
  }

  // Everything the program wrote to its error output so far.
  QString Fehlertext() {
    char puffer[4096];
    for (ssize_t n; Ausgabe >= 0 && (n = ::read(Ausgabe, puffer, sizeof puffer)) > 0;) Gelesen.append(puffer, n);
    return QString::fromLocal8Bit(Gelesen);
  }

  // Waits until bedingung holds or the program ends; returns whether it held.
  bool WarteAuf(const std::function<bool()>& bedingung, int sekunden = 60) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < sekunden * 1000) {
      if (bedingung()) return true;
      if (!Laeuft()) return bedingung();
      QThread::msleep(20);
    }
    return false;
  }

private:
  int Ausgabe = -1;
  QByteArray Gelesen;
  pid_t Pid = -1;
  std::optional<int> Ende;
};
