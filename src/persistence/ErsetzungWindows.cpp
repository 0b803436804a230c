#include "Ersetzung.h"

#include <windows.h>

#include <QIODevice>
#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>

#include "DateiLesen.h"
#include "OrdnerWindows.h"
#include "WindowsGruende.h"

namespace {

// The writer's device over the temporary file's handle, for the replaceable writer.
class TWindowsDatei : public QIODevice {
public:
  explicit TWindowsDatei(HANDLE griff) : Griff(griff) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* daten, qint64 laenge) override {
    qint64 geschrieben = 0;
    while (geschrieben < laenge) {
      const qint64 rest = laenge - geschrieben;
      const DWORD stueck = rest > 0x40000000 ? 0x40000000 : static_cast<DWORD>(rest);
      DWORD n = 0;
      if (!::WriteFile(Griff, daten + geschrieben, stueck, &n, nullptr)) {
        setErrorString(Windowsgrund(::GetLastError()));
        return geschrieben > 0 ? geschrieben : -1;
      }
      if (n == 0) {
        setErrorString(Windowsgrund(ERROR_DISK_FULL));
        return geschrieben > 0 ? geschrieben : -1;
      }
      geschrieben += n;
    }
    return geschrieben;
  }

private:
  const HANDLE Griff;
};

std::wstring OrdnerVon(const std::wstring& datei) {
  const std::size_t schnitt = datei.find_last_of(L"\\/");
  return schnitt == std::wstring::npos ? std::wstring(L".") : datei.substr(0, schnitt);
}

bool OrdnerFehlt(const std::wstring& datei) {
  return ::GetFileAttributesW(OrdnerVon(datei).c_str()) == INVALID_FILE_ATTRIBUTES;
}

QString Ordnergrund(const std::wstring& datei) {
  return TErsetzung::Ordnerweg(QString::fromStdWString(OrdnerVon(datei)));
}

// The file a link leads to, or empty with the error set.
std::wstring Aufgeloest(const std::wstring& name) {
  const HANDLE h = ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  std::wstring pfad(32768, L'\0');
  const DWORD n = ::GetFinalPathNameByHandleW(h, pfad.data(), static_cast<DWORD>(pfad.size()), FILE_NAME_NORMALIZED);
  const DWORD fehler = ::GetLastError();
  ::CloseHandle(h);
  if (n == 0 || n >= pfad.size()) {
    ::SetLastError(n == 0 ? fehler : ERROR_FILENAME_EXCED_RANGE);
    return {};
  }
  pfad.resize(n);
  return pfad;
}

// A replacement through the target's wide path: a hidden temporary file beside it, held without
// sharing, and MoveFileExW into place.
class TErsetzungWindows final : public TErsetzung {
public:
  using TErsetzung::TErsetzung;
  ~TErsetzungWindows() override;

private:
  bool Pruefe() override;
  bool Beginne() override;
  bool KoennteErsetzen(std::uint64_t groesse) override;
  bool SchreibeTeil(std::string_view teil) override;
  bool Abschliessen() override;

  void RaeumeAuf() const;
  bool ErzeugeTemp();
  std::string Basis() const;
  std::wstring Daneben(const std::string& name) const;
  std::wstring BenenneFrei(const std::wstring& von, std::string (*reihe)(std::string_view, int)) const;
  bool LegeBeiseite();
  bool Verlinke();
  bool Kopiere();
  void NimmBeiseiteZurueck();

  std::wstring Ziel;
  std::wstring Temp;
  std::wstring Bak;
  HANDLE Griff = nullptr;  // the temporary file's handle while it is written
  HANDLE Halt = nullptr;   // the complete new file held while the old one is moved aside
};

}  // namespace

std::unique_ptr<TErsetzung> TErsetzung::Neu(const TOrdner& ordner, std::string name,
                                            TDateiErsetzen::TSchreiber schreiber, bool altesAufbewahren) {
  return std::make_unique<TErsetzungWindows>(ordner, std::move(name), std::move(schreiber), altesAufbewahren);
}

TErsetzungWindows::~TErsetzungWindows() {
  if (Griff) ::CloseHandle(Griff);
  if (Halt) ::CloseHandle(Halt);
  if (!Fertig && !Temp.empty()) ::DeleteFileW(Temp.c_str());
}

// The target's name (UTF-8), of which the names beside it are made.
std::string TErsetzungWindows::Basis() const {
  return QString::fromStdWString(Ziel.substr(Ziel.find_last_of(L"\\/") + 1)).toStdString();
}

// A name beside the target, in its folder.
std::wstring TErsetzungWindows::Daneben(const std::string& name) const {
  const std::size_t schnitt = Ziel.find_last_of(L"\\/");
  const std::wstring ordner = schnitt == std::wstring::npos ? std::wstring() : Ziel.substr(0, schnitt + 1);
  return ordner + QString::fromStdString(name).toStdWString();
}

// Moves von to the first free name of a numbered series beside the target, never replacing: the
// path, or empty with the last error set.
std::wstring TErsetzungWindows::BenenneFrei(const std::wstring& von,
                                            std::string (*reihe)(std::string_view, int)) const {
  const std::string basis = Basis();
  for (int nummer = 0; nummer < NummerierteNamen; ++nummer) {
    std::wstring neu = Daneben(reihe(basis, nummer));
    if (::MoveFileExW(von.c_str(), neu.c_str(), MOVEFILE_WRITE_THROUGH)) return neu;
    const DWORD fehler = ::GetLastError();
    if (fehler != ERROR_ALREADY_EXISTS && fehler != ERROR_FILE_EXISTS) return {};
  }
  ::SetLastError(ERROR_FILE_EXISTS);
  return {};
}

bool TErsetzungWindows::Pruefe() {
  Ziel = DateiPfad(Ordner, Name);
  DWORD attribute = ::GetFileAttributesW(Ziel.c_str());
  if (attribute == INVALID_FILE_ATTRIBUTES) {
    const DWORD fehler = ::GetLastError();
    if (fehler == ERROR_PATH_NOT_FOUND && OrdnerFehlt(Ziel)) return Scheitert(Ordnergrund(Ziel));
    if (fehler != ERROR_FILE_NOT_FOUND) return Scheitert(Windowsgrund(fehler));
    return true;
  }
  const bool verknuepft = attribute & FILE_ATTRIBUTE_REPARSE_POINT;
  if (verknuepft) {
    // A link: its target is replaced, and the link stays.
    std::wstring ziel = Aufgeloest(Ziel);
    if (ziel.empty()) {
      const DWORD fehler = ::GetLastError();
      return Scheitert(fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND ? TDateiLesen::ZeigtInsLeere()
                                                                                        : Windowsgrund(fehler));
    }
    Ziel = std::move(ziel);
    attribute = ::GetFileAttributesW(Ziel.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES) return Scheitert(Windowsgrund(::GetLastError()));
  }
  if (attribute & FILE_ATTRIBUTE_DIRECTORY) return Scheitert(EISDIR);
  // The read-only attribute is the player's "keep this file": no save goes past it.
  if (attribute & FILE_ATTRIBUTE_READONLY) return Scheitert(Schreibgeschuetzt());
  // Another program holding the file without letting it be replaced (an editor, a sync client)
  // is told now, before anything is written.
  const HANDLE probe = ::CreateFileW(Ziel.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return Scheitert(Windowsgrund(::GetLastError()));
  ::CloseHandle(probe);
  const TDateiLesen::TErgebnis alt = TDateiLesen::Pruefen(QString::fromStdWString(Ziel));
  // What cannot be read through a link is not written through it either.
  if (alt.Art == TDateiLesen::TArt::Fehler && (!alt.Gewoehnlich || verknuepft)) return Scheitert(alt.Grund);
  Aufbewahren = AltesAufbewahren || alt.Art == TDateiLesen::TArt::Fehler;
  Vorgefunden = alt.Kennung;
  return true;
}

bool TErsetzungWindows::Beginne() { return ErzeugeTemp(); }

// Each step of the replace in the order it takes them, asked of the system instead of done.
bool TErsetzungWindows::KoennteErsetzen(std::uint64_t groesse) {
  RaeumeAuf();
  const std::string basis = Basis();
  bool frei = false;
  for (int nummer = 0; nummer < TempNamen && !frei; ++nummer) {
    frei = ::GetFileAttributesW(Daneben(TempName(basis, nummer)).c_str()) == INVALID_FILE_ATTRIBUTES &&
           ::GetLastError() == ERROR_FILE_NOT_FOUND;
  }
  // The right to add a file, asked of the folder: refused, every fixed name answers "access
  // denied" to the temporary file's creation, and the replace reports them all taken.
  const std::wstring ordner = OrdnerVon(Ziel);
  const HANDLE h = ::CreateFileW(ordner.c_str(), FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD fehler = ::GetLastError();
    if (fehler == ERROR_PATH_NOT_FOUND && OrdnerFehlt(Ziel)) return Scheitert(Ordnergrund(Ziel));
    if (fehler != ERROR_ACCESS_DENIED) return Scheitert(Windowsgrund(fehler));
    frei = false;
  } else {
    ::CloseHandle(h);
  }
  if (!frei) return NamenBelegt(QString::fromStdWString(Daneben(TempName(basis, 0))), basis);
  ULARGE_INTEGER fuerMich{};
  if (::GetDiskFreeSpaceExW(ordner.c_str(), &fuerMich, nullptr, nullptr) && fuerMich.QuadPart < groesse) {
    return Scheitert(Windowsgrund(ERROR_DISK_FULL));
  }
  return true;
}

// Removes hidden temporary files of this file that a killed save left, under the fixed names
// only. One that another running save still writes is open without sharing, and stays.
void TErsetzungWindows::RaeumeAuf() const {
  const std::string name = Basis();
  for (int nummer = 0; nummer < TempNamen; ++nummer) {
    const std::wstring rest = Daneben(TempName(name, nummer));
    const DWORD attribute = ::GetFileAttributesW(rest.c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES &&
        !(attribute & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
      ::DeleteFileW(rest.c_str());
    }
  }
}

// A hidden file beside the target, so that the rename stays on one volume. Made and held without
// sharing in one step: no other instance's clean-up can take it.
bool TErsetzungWindows::ErzeugeTemp() {
  RaeumeAuf();
  const std::string basis = Basis();
  for (int nummer = 0; nummer < TempNamen; ++nummer) {
    Temp = Daneben(TempName(basis, nummer));
    const HANDLE h = ::CreateFileW(Temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      Griff = h;
      return true;
    }
    const DWORD fehler = ::GetLastError();
    Temp.clear();
    // A fixed name may be taken by a folder or by a file being deleted, which answer "access denied".
    if (fehler == ERROR_FILE_EXISTS || fehler == ERROR_ALREADY_EXISTS || fehler == ERROR_ACCESS_DENIED) continue;
    if (fehler == ERROR_PATH_NOT_FOUND && OrdnerFehlt(Ziel)) return Scheitert(Ordnergrund(Ziel));
    return Scheitert(Windowsgrund(fehler));
  }
  return NamenBelegt(QString::fromStdWString(Daneben(TempName(basis, 0))), basis);
}

bool TErsetzungWindows::SchreibeTeil(std::string_view teil) {
  if (!Griff) return Scheitert(QString());
  TWindowsDatei datei(Griff);
  const QByteArray bytes = QByteArray::fromRawData(teil.data(), static_cast<qsizetype>(teil.size()));
  if (Schreiber ? Schreiber(datei, bytes) : datei.write(bytes) == bytes.size()) return true;
  return Scheitert(datei.errorString());
}

// The old file gets a second name: as a hard link where the volume has them, else as a copy (FAT32,
// exFAT), so that its own name goes on holding it until the new file takes that name in one step.
// Only a file that can be neither linked nor copied is moved aside; the complete new file then
// waits under a ".new" name, held, which the next start puts in place should the save be killed
// before the new file moves in (TDateiErsetzen::Vollenden).
bool TErsetzungWindows::LegeBeiseite() {
  if (!Verlinke() && !Kopiere()) {
    // Held from before it has its ".new" name, so that no other instance's start takes it.
    Halt = ::CreateFileW(Temp.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Halt == INVALID_HANDLE_VALUE) {
      Halt = nullptr;
      return Scheitert(Windowsgrund(::GetLastError()));
    }
    std::wstring neu = BenenneFrei(Temp, &NeuName);
    if (neu.empty()) return Scheitert(Windowsgrund(::GetLastError()));
    Temp = std::move(neu);
    std::wstring bak = BenenneFrei(Ziel, &BakName);
    if (bak.empty()) return Scheitert(Windowsgrund(::GetLastError()));
    Bak = std::move(bak);
    Beiseitegelegt = TBeiseite::Umbenannt;
  }
  Beiseite = QString::fromStdWString(Bak);
  return true;
}

bool TErsetzungWindows::Verlinke() {
  const std::string basis = Basis();
  for (int nummer = 0; nummer < NummerierteNamen; ++nummer) {
    const std::wstring bak = Daneben(BakName(basis, nummer));
    if (::CreateHardLinkW(bak.c_str(), Ziel.c_str(), nullptr)) {
      Bak = bak;
      Beiseitegelegt = TBeiseite::Verlinkt;
      return true;
    }
    const DWORD fehler = ::GetLastError();
    if (fehler != ERROR_ALREADY_EXISTS && fehler != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

// The copy is made under a fixed temporary name and gets its ".bak" name only once it is complete
// and flushed: a save killed while copying leaves no cut ".bak", only a temporary file that the
// next save removes.
bool TErsetzungWindows::Kopiere() {
  const std::string basis = Basis();
  for (int nummer = 0; nummer < TempNamen; ++nummer) {
    const std::wstring temp = Daneben(TempName(basis, nummer));
    if (!::CopyFileW(Ziel.c_str(), temp.c_str(), TRUE)) {
      // A name taken by a folder answers "access denied", as an unreadable old file does.
      const DWORD fehler = ::GetLastError();
      if (fehler == ERROR_FILE_EXISTS || fehler == ERROR_ALREADY_EXISTS || fehler == ERROR_ACCESS_DENIED) continue;
      return false;
    }
    const HANDLE h =
        ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool ganz = h != INVALID_HANDLE_VALUE && ::FlushFileBuffers(h);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    const std::wstring bak = ganz ? BenenneFrei(temp, &BakName) : std::wstring();
    if (bak.empty()) {
      ::DeleteFileW(temp.c_str());
      return false;
    }
    Bak = bak;
    Beiseitegelegt = TBeiseite::Kopiert;
    return true;
  }
  return false;
}

void TErsetzungWindows::NimmBeiseiteZurueck() {
  if (Bak.empty()) return;
  const bool zurueck = Beiseitegelegt == TBeiseite::Umbenannt
                           ? ::MoveFileExW(Bak.c_str(), Ziel.c_str(), MOVEFILE_WRITE_THROUGH)
                           : ::DeleteFileW(Bak.c_str());
  if (zurueck) {
    Bak.clear();
    Beiseite.clear();
    Beiseitegelegt = TBeiseite::Nicht;
  }
}

bool TErsetzungWindows::Abschliessen() {
  if (!Griff || !Fehler.isEmpty()) return Scheitert(QString());
  const HANDLE griff = Griff;
  if (!::FlushFileBuffers(griff)) return Scheitert(Windowsgrund(::GetLastError()));
  Griff = nullptr;
  if (!::CloseHandle(griff)) return Scheitert(Windowsgrund(::GetLastError()));
  // Hidden only while it was incomplete.
  ::SetFileAttributesW(Temp.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (Aufbewahren && !LegeBeiseite()) return false;
  // One step: the name holds either the old file or the complete new one.
  if (!::MoveFileExW(Temp.c_str(), Ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD fehler = ::GetLastError();
    NimmBeiseiteZurueck();
    return Scheitert(Windowsgrund(fehler));
  }
  Fertig = true;
  if (Halt) ::CloseHandle(std::exchange(Halt, nullptr));
  return true;
}

// Nothing at all under the name: a save killed between moving the old file aside and the new one
// in left the complete new file under a ".new" name. Not a folder or a link, not an empty file (a
// save never writes one), not one that a running save holds; of several, the newest. It takes the
// name without replacing whatever may have come there meanwhile.
bool TErsetzung::Vollende(const TOrdner& ordner, const std::string& name) {
  const std::wstring ziel = DateiPfad(ordner, name);
  if (::GetFileAttributesW(ziel.c_str()) != INVALID_FILE_ATTRIBUTES || ::GetLastError() != ERROR_FILE_NOT_FOUND) {
    return false;
  }
  std::wstring bester;
  FILETIME neuestes{};
  for (int nummer = 0; nummer < NummerierteNamen; ++nummer) {
    const std::wstring neu = DateiPfad(ordner, NeuName(name, nummer));
    const DWORD attribute = ::GetFileAttributesW(neu.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES ||
        (attribute & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
      continue;
    }
    // Without sharing: refused while a running save holds it.
    const HANDLE h = ::CreateFileW(neu.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) continue;
    LARGE_INTEGER groesse{};
    FILETIME zeit{};
    const bool taugt =
        ::GetFileSizeEx(h, &groesse) && groesse.QuadPart > 0 && ::GetFileTime(h, nullptr, nullptr, &zeit);
    ::CloseHandle(h);
    if (taugt && (bester.empty() || ::CompareFileTime(&zeit, &neuestes) > 0)) {
      bester = neu;
      neuestes = zeit;
    }
  }
  return !bester.empty() && ::MoveFileExW(bester.c_str(), ziel.c_str(), MOVEFILE_WRITE_THROUGH);
}
