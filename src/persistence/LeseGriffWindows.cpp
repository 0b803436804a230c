/*
 * Opens a disk file through its wide path and reads it with the Win32 calls, turning their errors
 * into reasons. Oeffne asks for the name's attributes before opening, which tells a missing file
 * from a link that leads nowhere, and takes type, size and identity from the open handle. The
 * object owns that handle until its destructor closes it.
 */
#include "LeseGriff.h"

#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "OrdnerWindows.h"
#include "WindowsGruende.h"

// Opens for reading while others may go on reading, writing or renaming the file, and judges the
// opened handle: only a file on a disk is read, never a pipe, a console or a device.
TGriff TLeseGriff::Oeffne(const TOrdner& ordner, std::string_view datei, std::size_t hoechstens,
                          TDateiLesen::TErgebnis& e, std::size_t& groesse) {
  const std::wstring name = DateiPfad(ordner, datei);
  e.Art = TDateiLesen::TArt::Fehler;
  const DWORD attribute = ::GetFileAttributesW(name.c_str());
  if (attribute == INVALID_FILE_ATTRIBUTES) {
    const DWORD fehler = ::GetLastError();
    if (fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND) {
      e.Art = TDateiLesen::TArt::Fehlt;
    } else {
      e.Grund = Windowsgrund(fehler);
    }
    return INVALID_HANDLE_VALUE;
  }
  // Refused before the open, because CreateFileW without FILE_FLAG_BACKUP_SEMANTICS fails on a
  // folder with a less telling error.
  if (attribute & FILE_ATTRIBUTE_DIRECTORY) {
    e.Grund = TDateiLesen::Systemgrund(EISDIR);
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE h = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD fehler = ::GetLastError();
    // The name had attributes a moment ago, so not found here is taken as a link whose target is
    // missing.
    const bool insLeere = fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND;
    e.Grund = insLeere ? TDateiLesen::ZeigtInsLeere() : Windowsgrund(fehler);
    e.Gewoehnlich = !insLeere && !(attribute & FILE_ATTRIBUTE_REPARSE_POINT);
    return INVALID_HANDLE_VALUE;
  }
  LARGE_INTEGER laenge{};
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    e.Grund = TDateiLesen::KeineGewoehnlicheDatei();
  } else if (!::GetFileSizeEx(h, &laenge)) {
    e.Grund = Windowsgrund(::GetLastError());
  } else if (static_cast<std::uint64_t>(laenge.QuadPart) > hoechstens) {
    e.Grund = TDateiLesen::ZuGross(hoechstens);
    e.Gewoehnlich = true;
  } else {
    e.Art = TDateiLesen::TArt::Gelesen;
    groesse = static_cast<std::size_t>(laenge.QuadPart);
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO zeiten{};
    if (::GetFileInformationByHandle(h, &info) &&
        ::GetFileInformationByHandleEx(h, FileBasicInfo, &zeiten, sizeof zeiten)) {
      // The index is widened before the shift: high 1 and low 2 give 0x100000002. The times stay
      // in 100-nanosecond units, unlike the nanoseconds of the POSIX code.
      e.Kennung = TDateiLesen::TKennung{
          info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
          static_cast<std::uint64_t>(laenge.QuadPart), zeiten.LastWriteTime.QuadPart, zeiten.ChangeTime.QuadPart};
    }
    return h;
  }
  ::CloseHandle(h);
  return INVALID_HANDLE_VALUE;
}

TLeseGriff::~TLeseGriff() {
  if (Offen()) ::CloseHandle(Griff);
}

bool TLeseGriff::Offen() const { return Griff != INVALID_HANDLE_VALUE; }

long long TLeseGriff::Lies(char* ziel, std::size_t platz, QString& grund) const {
  DWORD n = 0;
  // ReadFile takes a 32-bit count, so one call asks for at most 0x40000000 bytes. A plain cast
  // would turn 0x100000000 into 0, and the result would look like the end of the file.
  const DWORD stueck = platz > 0x40000000 ? 0x40000000 : static_cast<DWORD>(platz);
  if (::ReadFile(Griff, ziel, stueck, &n, nullptr)) return n;
  grund = Windowsgrund(::GetLastError());
  return -1;
}
