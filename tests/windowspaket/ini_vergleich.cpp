// The platform's own INI reader as a peer of Kavento's language-file reader: every file given is
// read with GetPrivateProfileStringW and with Kavento's rules, and every value either of them
// finds (every section and key the platform lists, and every key Kavento's window asks for) is
// compared. Each difference is a line
//   FILE [SECTION] KEY: platform "..." | Kavento "..."
// and the lines must be exactly those of the file of known differences:
//   ini_vergleich KNOWN_DIFFERENCES FILE...
// Exit code 0 when they are, 1 otherwise (the unexpected and the vanished lines are printed).

#include <windows.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "i18n/SprachDatei.h"
#include "i18n/Windows1252.h"

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int n =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string aus(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), aus.data(), n, nullptr, nullptr);
  return aus;
}

std::wstring Breit(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring aus(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), aus.data(), n);
  return aus;
}

// A list of zero-terminated strings, as the profile functions return names.
std::vector<std::wstring> Namen(const wchar_t* sektion, const std::wstring& datei) {
  std::wstring puffer(1 << 16, L'\0');
  const DWORD n =
      sektion ? ::GetPrivateProfileStringW(sektion, nullptr, L"", puffer.data(), static_cast<DWORD>(puffer.size()),
                                           datei.c_str())
              : ::GetPrivateProfileSectionNamesW(puffer.data(), static_cast<DWORD>(puffer.size()), datei.c_str());
  std::vector<std::wstring> namen;
  for (std::size_t i = 0; i < n;) {
    const std::wstring name(puffer.c_str() + i);
    namen.push_back(name);
    i += name.size() + 1;
  }
  return namen;
}

// The platform's value, or nothing when neither of two different defaults survives. Read into
// 2048 characters, as the language file's values always were.
std::optional<std::wstring> PlattformWert(const std::wstring& sektion, const std::wstring& schluessel,
                                          const std::wstring& datei) {
  std::wstring a(2048, L'\0'), b(2048, L'\0');
  const DWORD na = ::GetPrivateProfileStringW(sektion.c_str(), schluessel.c_str(),
                                              L"\x1"
                                              L"fehlt",
                                              a.data(), static_cast<DWORD>(a.size()), datei.c_str());
  const DWORD nb = ::GetPrivateProfileStringW(sektion.c_str(), schluessel.c_str(),
                                              L"\x2"
                                              L"fehlt",
                                              b.data(), static_cast<DWORD>(b.size()), datei.c_str());
  a.resize(na);
  b.resize(nb);
  if (a != b) return std::nullopt;
  return a;
}

std::string Zeige(const std::optional<std::string>& wert) {
  if (!wert) return "<missing>";
  std::string aus = "\"";
  for (const char c : wert->size() > 40 ? wert->substr(0, 40) : *wert) {
    if (static_cast<unsigned char>(c) < 0x20) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
      aus += hex;
    } else {
      aus += c;
    }
  }
  aus += wert->size() > 40 ? "\"… (" + std::to_string(wert->size()) + " bytes)" : "\"";
  return aus;
}

// What the window asks for: every section it reads, keys 1 to 20, and the language's name.
std::set<std::pair<std::string, std::string>> FensterSchluessel() {
  std::set<std::pair<std::string, std::string>> paare{{"Information", "Language"}};
  for (const char* sektion : {"Stadium", "Strings", "Bank", "Stand", "Turf", "Parking", "PubTrans", "Gastro", "Deco",
                              "Groups", "Labels", "Statistics", "Settings"}) {
    for (int k = 1; k <= 20; ++k) paare.insert({sektion, std::to_string(k)});
  }
  return paare;
}

std::string LiesDatei(const std::wstring& pfad) {
  const HANDLE h = ::CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char puffer[65536];
  DWORD n = 0;
  while (::ReadFile(h, puffer, sizeof puffer, &n, nullptr) && n > 0) bytes.append(puffer, n);
  ::CloseHandle(h);
  return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ini_vergleich KNOWN_DIFFERENCES FILE...\n");
    return 2;
  }
  std::set<std::string> bekannt;
  {
    const std::string text = LiesDatei(argv[1]);
    std::size_t anfang = 0;
    while (anfang < text.size()) {
      std::size_t ende = text.find('\n', anfang);
      if (ende == std::string::npos) ende = text.size();
      std::string zeile = text.substr(anfang, ende - anfang);
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      if (!zeile.empty() && zeile[0] != '#') bekannt.insert(zeile);
      anfang = ende + 1;
    }
  }
  std::set<std::string> gefunden;
  for (int i = 2; i < argc; ++i) {
    // The profile functions take a bare name for a file in the Windows folder: always a full path.
    wchar_t voll[MAX_PATH * 4];
    if (!::GetFullPathNameW(argv[i], MAX_PATH * 4, voll, nullptr)) return 2;
    const std::wstring datei = voll;
    const TSprachDatei kavento = TSprachDatei::Lesen(TextdateiNachUtf8(LiesDatei(datei)));

    std::set<std::pair<std::string, std::string>> paare = FensterSchluessel();
    for (const std::wstring& sektion : Namen(nullptr, datei)) {
      for (const std::wstring& schluessel : Namen(sektion.c_str(), datei))
        paare.insert({Utf8(sektion), Utf8(schluessel)});
    }
    const std::string name = Utf8(datei.substr(datei.find_last_of(L"\\/") + 1));
    for (const auto& [sektion, schluessel] : paare) {
      const std::optional<std::wstring> plattform = PlattformWert(Breit(sektion), Breit(schluessel), datei);
      const std::optional<std::string> p = plattform ? std::optional<std::string>(Utf8(*plattform)) : std::nullopt;
      const std::optional<std::string> k = kavento.Wert(sektion, schluessel);
      if (p != k) {
        gefunden.insert(name + " [" + sektion + "] " + schluessel + ": platform " + Zeige(p) + " | Kavento " +
                        Zeige(k));
      }
    }
  }
  int rueckgabe = 0;
  for (const std::string& zeile : gefunden) {
    std::printf("%s %s\n", bekannt.count(zeile) ? "known:     " : "UNEXPECTED:", zeile.c_str());
    if (!bekannt.count(zeile)) rueckgabe = 1;
  }
  for (const std::string& zeile : bekannt) {
    if (!gefunden.count(zeile)) {
      std::printf("VANISHED:   %s\n", zeile.c_str());
      rueckgabe = 1;
    }
  }
  std::printf("%zu differences, %s\n", gefunden.size(), rueckgabe ? "not as known" : "all known");
  return rueckgabe;
}
