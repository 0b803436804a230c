// What Windows itself reads from a file or shows in a window, for the installer test
// (tests/windowspaket/installation.sh):
//   auskunft verknuepfung LNK   the shortcut's target, working folder, icon and arguments
//   auskunft version EXE        the program's product version (a.b.c.d)
//   auskunft symbol EXE         the images of its first icon, one "width height checksum" a line
//   auskunft fenster CAPTION    what every shown top-level window whose caption starts so says:
//                               "Fenster=" its caption, then each visible control as
//                               "class=text", a radio button or check box as "class [x]=text"
//                               or "class [ ]=text"
// Output is UTF-8, one "name=value" or image a line.

#include <windows.h>
// after windows.h
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Converts in two passes: the first call only measures, the second fills a buffer of that size.
// The explicit length keeps the terminating zero out of the count, so none reaches the output; an
// empty text measures 0 and gives a bare line end.
void Schreibe(const std::wstring& text) {
  const int laenge =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(laenge), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), laenge, nullptr, nullptr);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

// Returns 2 when COM cannot start, 1 when the link cannot be loaded and 0 once it is loaded, even
// if one of the getters below fails and its line is left out.
int Verknuepfung(const wchar_t* pfad) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  IShellLinkW* link = nullptr;
  IPersistFile* datei = nullptr;
  int ergebnis = 1;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&datei))) &&
      SUCCEEDED(datei->Load(pfad, STGM_READ))) {
    wchar_t text[32768];
    int index = 0;
    // The raw path keeps environment variables such as %ProgramFiles% as they are stored, not
    // expanded.
    if (SUCCEEDED(link->GetPath(text, 32768, nullptr, SLGP_RAWPATH))) Schreibe(std::wstring(L"Ziel=") + text);
    if (SUCCEEDED(link->GetWorkingDirectory(text, 32768))) Schreibe(std::wstring(L"Ordner=") + text);
    if (SUCCEEDED(link->GetArguments(text, 32768))) Schreibe(std::wstring(L"Argumente=") + text);
    if (SUCCEEDED(link->GetIconLocation(text, 32768, &index))) {
      Schreibe(std::wstring(L"Symbol=") + text + L"," + std::to_wstring(index));
    }
    ergebnis = 0;
  }
  // Each pointer is still null if the chain above stopped before it. Both objects must be released
  // before CoUninitialize.
  if (datei) datei->Release();
  if (link) link->Release();
  CoUninitialize();
  return ergebnis;
}

int Version(const wchar_t* pfad) {
  DWORD griff = 0;
  const DWORD groesse = GetFileVersionInfoSizeW(pfad, &griff);
  if (groesse == 0) return 1;
  std::vector<char> info(groesse);
  VS_FIXEDFILEINFO* fest = nullptr;
  UINT laenge = 0;
  // fest points into info's buffer, so it needs no freeing but is valid only as long as info
  // lives.
  if (!GetFileVersionInfoW(pfad, 0, groesse, info.data()) ||
      !VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fest), &laenge) || laenge < sizeof *fest) {
    return 1;
  }
  // Each DWORD carries two parts, the high word first: 0x00010002 and 0x00030004 give 1.2.3.4.
  Schreibe(std::to_wstring(HIWORD(fest->dwProductVersionMS)) + L"." +
           std::to_wstring(LOWORD(fest->dwProductVersionMS)) + L"." +
           std::to_wstring(HIWORD(fest->dwProductVersionLS)) + L"." +
           std::to_wstring(LOWORD(fest->dwProductVersionLS)));
  return 0;
}

#pragma pack(push, 2)
// One entry of the icon group as stored in the resource: 14 bytes. Without the packing of 2 the
// compiler would pad it to 16, and every entry after the first would be read from the wrong
// offset.
struct TGruppenEintrag {
  BYTE Breite, Hoehe, Farben, Reserviert;
  WORD Ebenen, Bits;
  DWORD Groesse;
  WORD Nummer;
};
#pragma pack(pop)

// Stops at the first group with a numeric name. A numeric name is a value held in the pointer
// itself and outlives the callback; a string name is not kept, and the search goes on.
BOOL CALLBACK ErsteGruppe(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR ziel) {
  *reinterpret_cast<LPWSTR*>(ziel) = IS_INTRESOURCE(name) ? name : nullptr;
  return IS_INTRESOURCE(name) ? FALSE : TRUE;
}

// The view points into the loaded module, so it must not be used after FreeLibrary. A missing
// resource gives an empty view.
std::string_view Daten(HMODULE modul, LPCWSTR name, LPCWSTR art) {
  HRSRC fund = FindResourceW(modul, name, art);
  if (!fund) return {};
  return {static_cast<const char*>(LockResource(LoadResource(modul, fund))), SizeofResource(modul, fund)};
}

int Symbol(const wchar_t* pfad) {
  // Mapped as data only: none of the program's code runs.
  const HMODULE modul = LoadLibraryExW(pfad, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!modul) return 1;
  LPWSTR gruppe = nullptr;
  EnumResourceNamesW(modul, RT_GROUP_ICON, ErsteGruppe, reinterpret_cast<LONG_PTR>(&gruppe));
  const std::string_view kopf = gruppe ? Daten(modul, gruppe, RT_GROUP_ICON) : std::string_view{};
  // The group starts with a header of 6 bytes, whose last WORD, at offset 4, is the number of
  // entries.
  if (kopf.size() < 6) return 1;
  const WORD anzahl = *reinterpret_cast<const WORD*>(kopf.data() + 4);
  std::vector<std::wstring> zeilen;
  // The size check guards against a count larger than the data: two entries need 6 + 2 * 14 = 34
  // bytes, so with 33 only the first is read.
  for (WORD i = 0; i < anzahl && 6 + (i + 1) * sizeof(TGruppenEintrag) <= kopf.size(); ++i) {
    TGruppenEintrag e;
    std::memcpy(&e, kopf.data() + 6 + i * sizeof e, sizeof e);
    const std::string_view bild = Daten(modul, MAKEINTRESOURCEW(e.Nummer), RT_ICON);
    std::uint64_t pruefsumme = 14695981039346656037ull;  // FNV-1a
    for (const char c : bild) pruefsumme = (pruefsumme ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // A side of 256 does not fit in a BYTE and is stored as 0.
    zeilen.push_back(std::to_wstring(e.Breite ? e.Breite : 256) + L" " + std::to_wstring(e.Hoehe ? e.Hoehe : 256) +
                     L" " + std::to_wstring(pruefsumme));
  }
  // Sorted as text, so "256 ..." comes before "32 ..."; the output does not depend on the order of
  // the images in the file.
  std::sort(zeilen.begin(), zeilen.end());
  for (const std::wstring& zeile : zeilen) Schreibe(zeile);
  FreeLibrary(modul);
  return zeilen.empty() ? 1 : 0;
}

// A control's text asked of its own process, as a screen reader does.
std::wstring Text(HWND fenster) {
  wchar_t text[4096] = L"";
  DWORD_PTR laenge = 0;
  // The timeout keeps a hung window from blocking the whole run; its text then counts as empty.
  if (!SendMessageTimeoutW(fenster, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                           &laenge)) {
    return {};
  }
  return std::wstring(text, std::min<std::size_t>(laenge, 4095));
}

std::wstring Klasse(HWND fenster) {
  wchar_t name[256] = L"";
  GetClassNameW(fenster, name, 256);
  return name;
}

// Returns TRUE on every path, since FALSE would end the enumeration and drop the remaining
// controls.
BOOL CALLBACK Steuerelement(HWND fenster, LPARAM) {
  if (!IsWindowVisible(fenster)) return TRUE;
  std::wstring zeile = Klasse(fenster);
  // These low style bits mean a button type only for the class Button; other classes use them for
  // something else, hence the class check below.
  const LONG art = GetWindowLongW(fenster, GWL_STYLE) & BS_TYPEMASK;
  if (zeile == L"Button" &&
      (art == BS_RADIOBUTTON || art == BS_AUTORADIOBUTTON || art == BS_CHECKBOX || art == BS_AUTOCHECKBOX)) {
    DWORD_PTR zustand = 0;
    SendMessageTimeoutW(fenster, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &zustand);
    zeile += zustand == BST_CHECKED ? L" [x]" : L" [ ]";
  }
  const std::wstring text = Text(fenster);
  // A picture's control holds its resource number (0xFFFF, number) in place of a text.
  if (!text.empty() && text.front() != L'\xFFFF') Schreibe(zeile + L"=" + text);
  return TRUE;
}

// Passed through EnumWindows by address: the wanted start of the caption goes in, the number of
// matching windows comes out.
struct TSuche {
  std::wstring Titel;
  int Gefunden = 0;
};

BOOL CALLBACK Hauptfenster(HWND fenster, LPARAM suche) {
  TSuche& s = *reinterpret_cast<TSuche*>(suche);
  const std::wstring titel = Text(fenster);
  // rfind from position 0 can match only at the start, which makes it a prefix test.
  if (!IsWindowVisible(fenster) || titel.rfind(s.Titel, 0) != 0) return TRUE;
  ++s.Gefunden;
  Schreibe(L"Fenster=" + titel);
  // Also reaches controls nested inside other controls, not just direct children.
  EnumChildWindows(fenster, Steuerelement, 0);
  return TRUE;
}

int Fenster(const wchar_t* titel) {
  TSuche suche{titel};
  EnumWindows(Hauptfenster, reinterpret_cast<LPARAM>(&suche));
  return suche.Gefunden ? 0 : 1;
}

}  // namespace

// Exit code 2 stands for a wrong call, 1 for nothing found or readable, 0 for success.
int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring was = argv[1];
  if (was == L"verknuepfung") return Verknuepfung(argv[2]);
  if (was == L"version") return Version(argv[2]);
  if (was == L"symbol") return Symbol(argv[2]);
  if (was == L"fenster") return Fenster(argv[2]);
  return 2;
}
