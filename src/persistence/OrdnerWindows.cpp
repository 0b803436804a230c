#include "OrdnerWindows.h"

#include <windows.h>

#include <QDir>
#include <cerrno>
#include <string>

namespace {

// A folder's path without separators at its end, as the file calls join it with one.
std::wstring OhneTrenner(std::wstring weg) {
  while (weg.size() > 1 && (weg.back() == L'\\' || weg.back() == L'/')) weg.pop_back();
  return weg;
}

}  // namespace

TOrdner::~TOrdner() {
  if (Halt) ::CloseHandle(static_cast<HANDLE>(Halt));
}

TOrdner TOrdner::Arbeitsordner() {
  TOrdner o;
  const DWORD laenge = ::GetCurrentDirectoryW(0, nullptr);
  std::wstring weg(laenge, L'\0');
  const DWORD n = laenge ? ::GetCurrentDirectoryW(laenge, weg.data()) : 0;
  if (n == 0 || n >= laenge) {
    o.Oeffnungsfehler = ENOENT;
    weg = L".";
  } else {
    weg.resize(n);
  }
  // Copied unit by unit, not decoded: the name is also the path that DateiPfad joins files to.
  o.Anzeige = QString(reinterpret_cast<const QChar*>(weg.data()), static_cast<qsizetype>(weg.size()));
  if (o.Anzeige.endsWith(QLatin1Char(':'))) o.Anzeige += QLatin1Char('\\');
  // Held without delete sharing: the folder of the player's files stays where it is.
  // Reading access: a handle for attributes alone takes no part in the sharing check.
  const HANDLE h = ::CreateFileW(weg.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h != INVALID_HANDLE_VALUE) o.Halt = h;
  return o;
}

TOrdner TOrdner::Von(const QString& pfad) {
  TOrdner o;
  o.Anzeige = pfad;
  return o;
}

// Joined as the folder's name is written: a path given with '/' keeps it.
QString TOrdner::Datei(std::string_view name) const {
  const bool vorwaerts = Anzeige.contains(QLatin1Char('/')) && !Anzeige.contains(QLatin1Char('\\'));
  return MitDatei(Anzeige, name, vorwaerts ? QLatin1Char('/') : QLatin1Char('\\'));
}

std::wstring DateiPfad(const TOrdner& ordner, std::string_view name) {
  const std::wstring weg = OhneTrenner(QDir::toNativeSeparators(ordner.Name()).toStdWString());
  const std::wstring datei = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toStdWString();
  if (weg.empty()) return datei;
  return weg.back() == L'\\' ? weg + datei : weg + L'\\' + datei;
}
