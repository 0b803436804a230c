#pragma once
// What the drills at the operating system's boundaries share: sizes, the kind of an entry, the
// system's wording of an error, file access by the bytes of a name, and a settings file as a
// save writes it. POSIX only.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstring>

constexpr qint64 MiB = qint64{1} << 20;

// The kind of entry under the name, without following a link; 0 when there is none.
inline mode_t Art(const QString& pfad) {
  struct stat st {};
  return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

inline QString Lokal(int fehler) { return QString::fromLocal8Bit(std::strerror(fehler)); }

inline QByteArray Roh(const QString& pfad) { return QFile::encodeName(pfad); }

// By the bytes of the name: Qt's own file names cannot hold a name that is not UTF-8.
inline QByteArray LiesRoh(const QByteArray& pfad) {
  const int fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<fehlt>";
  QByteArray inhalt;
  char puffer[4096];
  for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;) inhalt.append(puffer, n);
  ::close(fd);
  return inhalt;
}

inline bool SchreibeRoh(const QByteArray& pfad, const QByteArray& inhalt) {
  const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ganz = ::write(fd, inhalt.constData(), static_cast<std::size_t>(inhalt.size())) == inhalt.size();
  return ::close(fd) == 0 && ganz;
}

// A settings file as a save writes it, with a comment the load's write-back would drop.
inline QByteArray AlteDatei() {
  QByteArray b = "; von Hand\r\n[Information]\r\nVersion=9\r\n\r\n";
  for (const char* sektion : {"Vorher", "Nachher"}) {
    b += QByteArray("[") + sektion +
         "]\r\nParkplatz=2\r\nNahverkehr=3\r\nGastronomie=1\r\nEintritt=27\r\nZuschauer=400\r\n\r\n";
  }
  return b + "[Einstellungen]\r\nStars=1\r\nZuschauerzahl=0\r\nOben=0\r\nLinks=0\r\n\r\n";
}
