#pragma once
// The in-memory copy of an INI file, on the file's bytes (Windows-1252): an ordered list of
// sections, each an ordered list of lines. Names compare without regard to case after
// upper-casing in Windows-1252; where a name occurs more than once, the last occurrence counts.
//
// The copy is one buffer, built in place of the file's bytes: a section is "\r" name "\n", a
// line is its text and "\n" (a line holds neither CR nor LF). So it never takes more memory than
// the file itself, whatever the file holds.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TIniKopie {
public:
  // Reads a whole file's bytes: lines end at CR, LF or CR LF; each line is stripped of blanks
  // and control characters (bytes <= 0x20) at both ends; empty lines and ';' lines are dropped;
  // "[name]" starts a section (name stripped; a repeated name is added again, not merged);
  // lines before the first section are dropped; "key=value" is split at the first '=' and both
  // parts stripped; a line without '=' is kept unchanged and never matches a key.
  static TIniKopie Lesen(std::string_view bytes);
  // The same, taking over the bytes' memory instead of copying them.
  static TIniKopie Uebernehmen(std::string&& bytes);

  // The write-back format: per section "[name]", its lines, one empty line; every line ends CR LF.
  std::string Schreiben() const;
  // The same in pieces of bounded size, for writing large copies without a second whole copy.
  // Stops and returns false as soon as ausgabe does.
  bool Schreiben(const std::function<bool(std::string_view teil)>& ausgabe) const;

  // Whether the written bytes would be taken for UTF-8 when read back (TextdateiNachWin1252): valid
  // UTF-8 beyond ASCII. The structure the writer adds is ASCII and starts with '[', never a mark.
  bool SiehtAusWieUtf8() const;

  // Whether a section of that name is present.
  bool HatSektion(std::string_view name) const { return FindeSektion(name) != std::string::npos; }
  // Whether the file read held nothing but empty lines and ';' comments.
  bool NurKommentare() const { return !ZeilenGelesen; }

  // Everything after the '=' of the key's last occurrence in the section's last occurrence,
  // or nothing when the section or the key is missing. Valid until the next Setzen.
  std::optional<std::string_view> Wert(std::string_view sektion, std::string_view schluessel) const;

  // Replaces the line of the key's last occurrence by key=value (the key spelled as given), or
  // appends the line to the section, or appends the section after all others. Names and value
  // hold neither CR nor LF (a line of the file cannot either).
  void Setzen(std::string_view sektion, std::string_view schluessel, std::string_view wert);

private:
  // Offset of the header of the section's last occurrence, or npos.
  std::size_t FindeSektion(std::string_view name) const;
  // Moves the remembered headers behind stelle by differenz bytes.
  void Verschiebe(std::size_t stelle, std::ptrdiff_t differenz);

  std::string Puffer;
  // The file held a line that is neither empty nor a comment (a section, a key, text before the
  // first section).
  bool ZeilenGelesen = false;
  // Headers already looked up, by upper-cased name: a load asks a few names many times.
  mutable std::vector<std::pair<std::string, std::size_t>> Gefunden;
};

// Value readers with the file's rules. A missing value gives the default.
// Integer: optional sign, then decimal digits within 32 bits, or hexadecimal digits after '$',
// 'x', 'X', "0x" or "0X" fitting in 32 bits (taken as a 32-bit pattern); nothing may follow.
std::int32_t LiesGanzzahl(std::optional<std::string_view> wert, std::int32_t vorgabe);
// An integer read with default 0 or 1; non-zero is true.
bool LiesWahrheitswert(std::optional<std::string_view> wert, bool vorgabe);
// Text: the value as it stands (empty stays empty), or the default when missing.
std::string LiesText(std::optional<std::string_view> wert, std::string_view vorgabe);
