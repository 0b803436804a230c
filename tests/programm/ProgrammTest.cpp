// The built program as a player runs it, ended the ways a desktop ends programs: by SIGTERM,
// SIGINT and SIGHUP, by the X server going away at a logout, under a file-size limit, and with
// too little memory for its settings file. Each time the state is saved once, as at a close, or
// the old file stays whole.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "Lauf.h"

namespace {

constexpr qint64 MiB = qint64{1} << 20;

QString Lokal(int fehler) { return QString::fromLocal8Bit(std::strerror(fehler)); }

// Counts the times settings.ini is put in place (a save renames its finished file there).
class TSpeicherZaehler {
public:
  explicit TSpeicherZaehler(const QString& ordner) : Fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(Fd, QFile::encodeName(ordner).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~TSpeicherZaehler() { ::close(Fd); }
  TSpeicherZaehler(const TSpeicherZaehler&) = delete;
  TSpeicherZaehler& operator=(const TSpeicherZaehler&) = delete;
  int Anzahl() {
    alignas(inotify_event) char puffer[8192];
    for (ssize_t n; (n = ::read(Fd, puffer, sizeof puffer)) > 0;) {
      for (char* p = puffer; p < puffer + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        if (e->len > 0 && std::strcmp(e->name, "settings.ini") == 0 && (e->mask & IN_MOVED_TO)) ++Gezaehlt;
        p += sizeof(inotify_event) + e->len;
      }
    }
    return Gezaehlt;
  }

private:
  const int Fd;
  int Gezaehlt = 0;
};

class Programm : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Basis.isValid());
    ASSERT_TRUE(QDir(Basis.path()).mkdir(QStringLiteral("arbeit")));
  }
  QString Ordner() const { return Basis.filePath(QStringLiteral("arbeit")); }
  QString Datei(const QString& name = QStringLiteral("settings.ini")) const {
    return Ordner() + QLatin1Char('/') + name;
  }
  QByteArray Lies(const QString& name = QStringLiteral("settings.ini")) const {
    QFile datei(Datei(name));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }
  void LegeAn(const QByteArray& inhalt) const {
    QFile datei(Datei());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
  }
  QStringList Eintraege() const {
    return QDir(Ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  }
  // Starts the program and waits until its first start has written settings.ini.
  void StarteUndWarteAufDieDatei(std::unique_ptr<TLauf>& lauf, const TLauf::TStart& start) const {
    lauf = std::make_unique<TLauf>(start);
    ASSERT_TRUE(lauf->WarteAuf([this] { return QFileInfo::exists(Datei()); })) << lauf->Fehlertext().toStdString();
  }
  TLauf::TStart Start() const {
    TLauf::TStart start;
    start.Ordner = Ordner();
    return start;
  }

  QTemporaryDir Basis;
};

// A settings file as a save writes it, so that the load's write-back changes nothing.
QByteArray GespeicherteDatei() {
  QByteArray b = "[Information]\r\nVersion=9\r\n\r\n";
  for (const char* sektion : {"Vorher", "Nachher"}) {
    b += QByteArray("[") + sektion + "]\r\nParkplatz=2\r\nNahverkehr=3\r\nEintritt=27\r\n\r\n";
  }
  return b;
}

// SIGTERM (shutdown), SIGINT (Ctrl+C) and SIGHUP (closed terminal): the state is written once, as
// the close writes it, and the program ends with 0. Signals behind the first one change nothing:
// one right behind it, a burst of a hundred, or signals without pause from the save until the
// program has ended (logind sends SIGHUP behind SIGTERM at a logout).
TEST_F(Programm, SignaleSpeichernEinmalWieDasSchliessen) {
  enum class TFolge { Keine, Zweites, Salve, BisZumEnde };
  const struct {
    const char* Name;
    TFolge Folge;
  } folgen[] = {{"alone", TFolge::Keine},
                {"twice", TFolge::Zweites},
                {"a burst of 100", TFolge::Salve},
                {"more until the end", TFolge::BisZumEnde}};
  const int signale[] = {SIGTERM, SIGINT, SIGHUP};
  for (const int nummer : signale) {
    for (const auto& folge : folgen) {
      SCOPED_TRACE(std::string(strsignal(nummer)) + ", " + folge.Name);
      std::unique_ptr<TLauf> lauf;
      StarteUndWarteAufDieDatei(lauf, Start());
      // The first start's write-back, then the file gone: only a save at the signal brings it back.
      const QByteArray erster = Lies();
      ASSERT_TRUE(lauf->Laeuft());
      ASSERT_TRUE(QFile::remove(Datei()));
      TSpeicherZaehler zaehler(Ordner());
      lauf->Signal(nummer);
      switch (folge.Folge) {
        case TFolge::Keine: break;
        case TFolge::Zweites: lauf->Signal(nummer); break;
        case TFolge::Salve:
          for (int i = 0; i < 100; ++i) lauf->Signal(signale[i % 3]);
          break;
        case TFolge::BisZumEnde:
          ASSERT_TRUE(lauf->WarteAuf([&] { return zaehler.Anzahl() > 0; })) << lauf->Fehlertext().toStdString();
          for (int i = 0; lauf->Laeuft(); ++i) lauf->Signal(signale[i % 3]);
          break;
      }
      EXPECT_EQ(lauf->Warte(), 0) << lauf->Fehlertext().toStdString();
      EXPECT_EQ(Lies(), erster);
      EXPECT_EQ(zaehler.Anzahl(), 1);
      EXPECT_EQ(Eintraege(), QStringList{QStringLiteral("settings.ini")});
      ASSERT_TRUE(QFile::remove(Datei()));
    }
  }
}

// The X server going away, as at a logout without a session manager: Qt ends the program, which
// saves first.
TEST_F(Programm, EndeDesXServersSpeichert) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "no Xvfb";
  // A server of its own, up to three times should a start fail (a display taken by another run
  // in the same instant); its log tells why.
  std::unique_ptr<TLauf> lauf;
  pid_t server = -1;
  const QByteArray protokoll = QFile::encodeName(Basis.filePath(QStringLiteral("xvfb.log")));
  for (int versuch = 0; versuch < 3 && !QFileInfo::exists(Datei()); ++versuch) {
    if (server > 0) {
      ::kill(server, SIGKILL);
      ::waitpid(server, nullptr, 0);
    }
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    server = ::fork();
    if (server == 0) {
      ::close(rohr[0]);
      const std::string fd = std::to_string(rohr[1]);
      const int log = ::open(protokoll.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      ::dup2(log, STDERR_FILENO);
      ::execl(xvfb.toLocal8Bit().constData(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
              "-nolisten", "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(rohr[1]);
    // The number and its line end may come in two writes.
    QByteArray nummer;
    char zeichen = 0;
    while (!nummer.endsWith('\n') && ::read(rohr[0], &zeichen, 1) == 1) nummer += zeichen;
    ::close(rohr[0]);
    if (!nummer.endsWith('\n')) continue;
    TLauf::TStart start = Start();
    start.Plattform = QStringLiteral("xcb");
    start.Anzeige = QLatin1Char(':') + QString::fromLatin1(nummer.trimmed());
    lauf = std::make_unique<TLauf>(start);
    lauf->WarteAuf([this] { return QFileInfo::exists(Datei()); });
  }
  if (!QFileInfo::exists(Datei())) {
    QFile log(QFile::decodeName(protokoll));
    log.open(QIODevice::ReadOnly);
    FAIL() << (lauf ? lauf->Fehlertext().toStdString() : std::string()) << "\nXvfb: " << log.readAll().toStdString();
  }
  ASSERT_TRUE(QFile::remove(Datei()));
  ::kill(server, SIGTERM);
  ::waitpid(server, nullptr, 0);
  const std::optional<int> ende = lauf->Warte();
  EXPECT_TRUE(ende.has_value());
  EXPECT_TRUE(Lies().startsWith("[Information]\r\nVersion=9\r\n"))
      << "exit " << ende.value_or(-1) << ": " << lauf->Fehlertext().toStdString();
  EXPECT_EQ(Eintraege(), QStringList{QStringLiteral("settings.ini")});
}

// Under "ulimit -f" (without the shell ignoring SIGXFSZ) a write past the limit fails with a
// message instead of ending the program; the file keeps its bytes.
TEST_F(Programm, DateigroessengrenzeBeendetDasProgrammNicht) {
  QByteArray alt = GespeicherteDatei();
  alt.insert(0, "; von Hand\r\n");  // dropped by the write-back, which so has something to write
  LegeAn(alt);
  TLauf::TStart start = Start();
  start.ImKind = [] {
    const rlimit grenze{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &grenze);
  };
  TLauf lauf(start);
  const QString erstellt = QStringLiteral("kann nicht erstellt werden: ") + Lokal(EFBIG);
  EXPECT_TRUE(lauf.WarteAuf([&] { return lauf.Fehlertext().contains(erstellt); })) << lauf.Fehlertext().toStdString();
  EXPECT_TRUE(lauf.Laeuft());
  lauf.Signal(SIGTERM);
  EXPECT_EQ(lauf.Warte(), 0);
  EXPECT_TRUE(lauf.Fehlertext().contains(QStringLiteral("kann nicht geschrieben werden: ") + Lokal(EFBIG)))
      << lauf.Fehlertext().toStdString();
  EXPECT_EQ(Lies(), alt);
  EXPECT_EQ(Eintraege(), QStringList{QStringLiteral("settings.ini")});
}

// A 60 MiB settings file under "ulimit -v" limits from where the program barely starts to where
// it reads the file: where the load fails for lack of memory, the close keeps the file aside
// (settings.ini.bak) instead of overwriting it; at every limit its bytes survive somewhere.
TEST_F(Programm, ZuWenigSpeicherBehaeltDieDatei) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
#endif
  // The comment is dropped by the write-back, so that a load in full shows as a new file.
  QByteArray gross = "; von Hand\r\n" + GespeicherteDatei() + "[Ballast]\r\n";
  const QByteArray zeile = "Wert=" + QByteArray(1017, 'b') + "\r\n";
  gross.reserve(61 * MiB);
  while (gross.size() < 60 * MiB) gross += zeile;
  const QByteArray dateiname = QFile::encodeName(Datei());
  // From where the program cannot even start upwards, until it reads the file after having run
  // out of memory below.
  int ohneSpeicher = 0;
  bool gelesen = false;
  for (rlim_t grenze = 60; grenze <= 1000 && !(gelesen && ohneSpeicher > 0); grenze += 10) {
    SCOPED_TRACE(std::to_string(grenze) + " MB");
    LegeAn(gross);
    TLauf::TStart start = Start();
    start.ImKind = [grenze] {
      const rlimit limit{grenze << 20, grenze << 20};
      ::setrlimit(RLIMIT_AS, &limit);
    };
    struct stat vorher {};
    ASSERT_EQ(::stat(dateiname.constData(), &vorher), 0);
    TLauf lauf(start);
    // Only an outcome of the load ends the wait: a message about the settings file, the file
    // written back (a new file), or the end. Qt's own warnings at the start (such as one about
    // XDG_RUNTIME_DIR) come before the load, and a signal then would end the program unloaded.
    const bool ausgang = lauf.WarteAuf([&] {
      struct stat jetzt {};
      return lauf.Fehlertext().contains(QStringLiteral("settings.ini")) || ::stat(dateiname.constData(), &jetzt) != 0 ||
             jetzt.st_ino != vorher.st_ino;
    });
    EXPECT_TRUE(ausgang || !lauf.Laeuft()) << "neither loaded nor ended: " << lauf.Fehlertext().toStdString();
    lauf.Signal(SIGTERM);
    lauf.Warte();
    const QString text = lauf.Fehlertext();
    if (text.contains(QStringLiteral("kann nicht gelesen werden: ") + Lokal(ENOMEM))) {
      ++ohneSpeicher;
      EXPECT_TRUE(Lies() == gross || Lies(QStringLiteral("settings.ini.bak")) == gross) << text.toStdString();
    } else {
      // Read in full (the write-back holds the same values), or not started: the file untouched.
      const QByteArray jetzt = Lies();
      gelesen = jetzt != gross;
      EXPECT_TRUE(jetzt == gross || jetzt.startsWith(GespeicherteDatei().left(40))) << text.toStdString();
    }
    for (const QString& name : Eintraege()) QFile::remove(Datei(name));
  }
  EXPECT_GT(ohneSpeicher, 0) << "no limit made the load run out of memory";
  EXPECT_TRUE(gelesen) << "no limit let the program read the file";
}

}  // namespace
