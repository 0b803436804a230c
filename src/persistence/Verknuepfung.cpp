#include "Verknuepfung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "OrdnerPosix.h"

namespace {

// As many links as the kernel follows in one path.
constexpr int HoechstensLinks = 40;

// A link is followed only when it is the user's own or root's: in a folder that others may
// write to (sticky or not, a group's or everyone's), another user's link is a trap that would
// have the save write into a file of the user's choosing. Reads keep to the same rule, so that a
// load never shows what a save may not replace.
bool DarfFolgen(const struct stat& link) { return link.st_uid == ::geteuid() || link.st_uid == 0; }

// A handle on one entry, closed at the end of the step.
class TEintrag {
public:
  explicit TEintrag(int fd) : Fd(fd) {}
  ~TEintrag() {
    if (Fd >= 0) ::close(Fd);
  }
  TEintrag(const TEintrag&) = delete;
  TEintrag& operator=(const TEintrag&) = delete;
  int Griff() const { return Fd; }
  int Uebergib() { return std::exchange(Fd, -1); }

private:
  int Fd;
};

// The parts of a path still to walk, the next one last; empty parts (from "//" or a trailing
// "/") are dropped. A link's parts take its place in front of the rest.
void LegeVor(std::vector<std::string>& rest, std::string_view pfad) {
  std::vector<std::string> teile;
  for (std::size_t anfang = 0; anfang <= pfad.size();) {
    std::size_t ende = pfad.find('/', anfang);
    if (ende == std::string_view::npos) ende = pfad.size();
    if (ende > anfang) teile.emplace_back(pfad.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  rest.insert(rest.end(), teile.rbegin(), teile.rend());
}

// The link's target, read through the handle that was judged: not by its name, under which
// another user may have put another link since.
bool LiesLink(int link, const struct stat& st, std::string& ziel, int& fehler) {
  ziel.assign(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
  const ssize_t n = ::readlinkat(link, "", ziel.data(), ziel.size());
  if (n < 0 || static_cast<std::size_t>(n) >= ziel.size()) {
    fehler = n < 0 ? errno : ENAMETOOLONG;
    return false;
  }
  ziel.resize(static_cast<std::size_t>(n));
  return true;
}

}  // namespace

// Every part is opened with O_PATH | O_NOFOLLOW from the folder handle before it: the kernel
// follows no link of its own accord, a link is judged by the owner of the very handle it is then
// read through, and a folder is entered by its handle. ".." is the parent of the folder actually
// held, so "sub/.." through a link goes where the judged link leads, never around the rule.
// (openat2's RESOLVE_NO_SYMLINKS would only refuse every link; the rule needs each link in hand.)
TLinkZiel FolgeLinks(const TOrdner& ordner, std::string_view name) {
  TLinkZiel ziel{Kopie(ordner), std::string()};
  if (ziel.Ordner.Griff() < 0) {
    ziel.Fehler = ziel.Ordner.Fehler();
    return ziel;
  }
  const auto scheitert = [&ziel](int fehler) {
    // A folder missing on a link's way: the link leads nowhere.
    if (fehler == ENOENT && ziel.Verknuepft) {
      ziel.Fehlt = true;
    } else {
      ziel.Fehler = fehler;
    }
    return std::move(ziel);
  };
  std::vector<std::string> rest;
  LegeVor(rest, name);
  if (rest.empty()) rest.emplace_back(".");
  int links = 0;
  while (!rest.empty()) {
    std::string teil = std::move(rest.back());
    rest.pop_back();
    const bool letzter = rest.empty();
    if (letzter && (teil == "." || teil == "..")) {
      // A folder, which the caller refuses.
      ziel.Name = std::move(teil);
      return ziel;
    }
    if (teil == ".") continue;
    TEintrag eintrag(::openat(ziel.Ordner.Griff(), teil.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (eintrag.Griff() < 0 && errno == ENOENT && letzter) {
      ziel.Name = std::move(teil);
      ziel.Fehlt = true;
      return ziel;
    }
    if (eintrag.Griff() < 0) return scheitert(errno);
    struct stat st {};
    if (::fstat(eintrag.Griff(), &st) != 0) return scheitert(errno);
    if (S_ISLNK(st.st_mode)) {
      if (++links > HoechstensLinks) return scheitert(ELOOP);
      if (!DarfFolgen(st)) return scheitert(EACCES);
      std::string inhalt;
      int fehler = 0;
      if (!LiesLink(eintrag.Griff(), st, inhalt, fehler)) return scheitert(fehler);
      ziel.Verknuepft = true;
      if (inhalt.starts_with('/')) {
        const int wurzel = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (wurzel < 0) return scheitert(errno);
        ziel.Ordner = TOrdner(wurzel, QStringLiteral("/"), 0);
      }
      const std::size_t vorher = rest.size();
      LegeVor(rest, inhalt);
      // A link to "/" as the last part stands for that folder itself.
      if (letzter && rest.size() == vorher) rest.emplace_back(".");
      continue;
    }
    if (letzter) {
      ziel.Name = std::move(teil);
      return ziel;
    }
    if (!S_ISDIR(st.st_mode)) return scheitert(ENOTDIR);
    ziel.Ordner = TOrdner(eintrag.Uebergib(), ziel.Ordner.Datei(teil), 0);
  }
  return ziel;
}
