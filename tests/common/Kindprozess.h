#pragma once
// Runs part of a test in a forked child, where limits and rights can be changed without touching
// the test program: the file-size limit (as "ulimit -f"), an unprivileged user (root passes every
// permission check), a private mount of a small file system, a limit on memory. Failures in the
// child are printed there and fail the test here.
//
// On Windows only AlsNobody exists: no user there passes a file's read-only attribute, so the
// body runs right in the test.

#ifdef _WIN32
#include <QString>
#include <functional>

namespace kind {
inline void AlsNobody(const QString&, const std::function<void()>& koerper) { koerper(); }
}  // namespace kind
#else

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace kind {

// Exit code of a child that found its precondition missing (not a failure).
constexpr int NichtVerfuegbar = 77;

// Starts koerper in a child and returns its process id at once (-1 when fork failed).
inline pid_t Starte(const std::function<void()>& koerper) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return -1;
  }
  if (pid == 0) {
    // Ends the child quickly should it hang, e.g. in a blocking open.
    ::alarm(120);
    koerper();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  return pid;
}

// Waits for a child's end: its exit code (0 when none of its expectations failed), or 128 + the
// signal that ended it.
inline int Ende(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
    ADD_FAILURE() << "waitpid failed";
    return -1;
  }
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Runs koerper in a child and returns its end (see Ende).
inline int Ausfuehren(const std::function<void()>& koerper) { return Ende(Starte(koerper)); }

inline void ImKind(const std::function<void()>& koerper) {
  EXPECT_EQ(Ausfuehren(koerper), 0) << "see the child's output above (above 128: ended by signal - 128)";
}

// The users of the drills with more than one user: the player (nobody) and another, hostile one
// who shares a group with the player. Neither needs an account: the kernel knows only numbers.
constexpr uid_t Nobody = 65534;
constexpr uid_t Fremder = 65533;
constexpr gid_t Gruppe = 65530;

// Turns the child into the user uid with the primary group gid and the extra groups; a child that
// cannot drop root ends at once, so that nothing runs as root by mistake.
inline void WerdeNutzer(uid_t uid, gid_t gid, const std::vector<gid_t>& gruppen = {}) {
  if (::setgroups(gruppen.size(), gruppen.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
    ADD_FAILURE() << "cannot become user " << uid;
    std::fflush(stdout);
    ::_exit(1);
  }
}

// The player in the group shared with the other user.
inline void WerdeSpieler() { WerdeNutzer(Nobody, Nobody, {Gruppe}); }
inline void WerdeFremder() { WerdeNutzer(Fremder, Fremder, {Gruppe}); }

// Runs koerper as the user nobody (65534), who owns the folder and everything in it for the time.
// Without root the test already runs unprivileged and koerper runs right here.
inline void AlsNobody(const QString& ordner, const std::function<void()>& koerper) {
  if (::geteuid() != 0) {
    koerper();
    return;
  }
  const auto gib = [](const QString& pfad) {
    ASSERT_EQ(::lchown(QFile::encodeName(pfad).constData(), Nobody, Nobody), 0) << pfad.toStdString();
  };
  gib(ordner);
  for (QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    gib(it.next());
  }
  ImKind([&] {
    WerdeNutzer(Nobody, Nobody);
    koerper();
  });
  // Back to root, so that the folder can be cleaned up whatever the child left.
  gib(ordner);
}

// Runs koerper with files limited to grenze bytes; a write beyond fails with EFBIG instead of
// ending the process with SIGXFSZ, as under "trap '' XFSZ; ulimit -f".
inline void MitDateigroesse(rlim_t grenze, const std::function<void()>& koerper) {
  ImKind([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{grenze, grenze};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    koerper();
  });
}

// Bytes of address space the process uses now.
inline rlim_t Adressraum() {
  std::ifstream status("/proc/self/status");
  std::string wort;
  while (status >> wort) {
    if (wort == "VmSize:") {
      rlim_t kib = 0;
      status >> kib;
      return kib * 1024;
    }
  }
  return 0;
}

// Runs koerper with the address space limited to what is used now plus zusaetzlich bytes, so that
// a larger allocation fails.
inline void MitSpeichergrenze(rlim_t zusaetzlich, const std::function<void()>& koerper) {
  ImKind([&] {
    const rlim_t grenze = Adressraum() + zusaetzlich;
    const rlimit limit{grenze, grenze};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
    koerper();
  });
}

// A system call that the kernel answers differently from now on: with an error, by ending the
// process (SECCOMP_RET_KILL_PROCESS) or by a SIGSYS (SECCOMP_RET_TRAP). With FlagsArg only calls
// whose argument of that number (its low word) is Wert.
struct TSystemaufruf {
  long Nummer;
  std::uint32_t Antwort;  // SECCOMP_RET_ERRNO | errno, SECCOMP_RET_KILL_PROCESS or SECCOMP_RET_TRAP
  int FlagsArg = -1;      // >= 0: only when this argument is Wert
  std::uint32_t Wert = 0;
};

inline std::uint32_t Fehler(int errnoWert) {
  return SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(errnoWert) & 0xffff);
}

// Installs the answers for this process and its children (for the rest of a forked child).
inline bool Beantworte(const std::vector<TSystemaufruf>& aufrufe) {
  std::vector<sock_filter> p;
  p.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  for (const TSystemaufruf& a : aufrufe) {
    // Skips the block unless the number matches; then checks the flags argument's low word.
    std::vector<sock_filter> block;
    if (a.FlagsArg >= 0) {
      block.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                               static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * a.FlagsArg)));
      block.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, a.Wert, 0, 1));
      block.push_back(BPF_STMT(BPF_RET | BPF_K, a.Antwort));
      block.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    } else {
      block.push_back(BPF_STMT(BPF_RET | BPF_K, a.Antwort));
    }
    p.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(a.Nummer), 0,
                         static_cast<std::uint8_t>(block.size())));
    p.insert(p.end(), block.begin(), block.end());
  }
  p.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog programm{static_cast<unsigned short>(p.size()), p.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programm) == 0;
}

// A system call held at its entry until the test lets it run, so that the test can act in the very
// instant between two steps of the program (as another user swapping a link) every time, not by
// luck: the child hands the test a seccomp listener (SECCOMP_RET_USER_NOTIF) and waits in each
// call of the number; the test lets the call run on as it was made. Made before the child starts.
class THalt {
public:
  THalt() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Paar) != 0) ADD_FAILURE() << "socketpair failed";
  }
  // A call still held runs on (with ENOSYS) once the listener is closed, so nothing waits for good.
  ~THalt() {
    for (const int fd : {Paar[0], Paar[1], Hoerer}) {
      if (fd >= 0) ::close(fd);
    }
  }
  THalt(const THalt&) = delete;
  THalt& operator=(const THalt&) = delete;

  // In the child: from now on every call of nummer waits for the test.
  bool Setze(long nummer) {
    const sock_filter p[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(nummer), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog programm{static_cast<unsigned short>(std::size(p)), const_cast<sock_filter*>(p)};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    const long hoerer = ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &programm);
    if (hoerer < 0) return false;
    TMitDatei brief;
    cmsghdr* kopf = CMSG_FIRSTHDR(&brief.Nachricht);
    kopf->cmsg_level = SOL_SOCKET;
    kopf->cmsg_type = SCM_RIGHTS;
    kopf->cmsg_len = CMSG_LEN(sizeof(int));
    const int fd = static_cast<int>(hoerer);
    std::memcpy(CMSG_DATA(kopf), &fd, sizeof fd);
    const bool gesendet = ::sendmsg(Paar[1], &brief.Nachricht, 0) == 1;
    ::close(fd);
    return gesendet;
  }

  // In the test: waits until the child is held in the call; false when the child ended first.
  bool Erwarte() { return Empfange() && Naechster(Gehalten); }

  // In the test: lets the held call run on, and every later one, until the child ends.
  void LassLaufen() {
    if (Hoerer < 0) return;
    std::uint64_t id = Gehalten;
    do {
      Weiter(id);
    } while (Naechster(id));
  }

private:
  // One byte with room for an open file beside it (SCM_RIGHTS).
  struct TMitDatei {
    TMitDatei() {
      Nachricht.msg_iov = &Teil;
      Nachricht.msg_iovlen = 1;
      Nachricht.msg_control = Platz;
      Nachricht.msg_controllen = sizeof Platz;
    }
    TMitDatei(const TMitDatei&) = delete;
    TMitDatei& operator=(const TMitDatei&) = delete;
    char Byte = 'h';
    iovec Teil{&Byte, 1};
    alignas(cmsghdr) char Platz[CMSG_SPACE(sizeof(int))] = {};
    msghdr Nachricht{};
  };

  // The listener from the child, once; the test's copy of the child's end closed, so that the
  // child's end shows as the pair's end.
  bool Empfange() {
    if (Paar[1] >= 0) ::close(std::exchange(Paar[1], -1));
    if (Hoerer >= 0) return true;
    TMitDatei brief;
    if (::recvmsg(Paar[0], &brief.Nachricht, MSG_CMSG_CLOEXEC) != 1) return false;
    const cmsghdr* kopf = CMSG_FIRSTHDR(&brief.Nachricht);
    if (kopf == nullptr || kopf->cmsg_type != SCM_RIGHTS) return false;
    std::memcpy(&Hoerer, CMSG_DATA(kopf), sizeof Hoerer);
    return Hoerer >= 0;
  }
  // Waits for the child's next held call; false once the child has ended.
  bool Naechster(std::uint64_t& id) const {
    for (;;) {
      pollfd warte[2] = {{Hoerer, POLLIN, 0}, {Paar[0], POLLIN, 0}};
      if (::poll(warte, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if ((warte[0].revents & POLLIN) != 0) {
        seccomp_notif aufruf{};
        if (::ioctl(Hoerer, SECCOMP_IOCTL_NOTIF_RECV, &aufruf) == 0) {
          id = aufruf.id;
          return true;
        }
        continue;  // the caller ended meanwhile
      }
      // The pair's end (the child is gone) or the listener's (no one left under the filter).
      if (warte[1].revents != 0 || warte[0].revents != 0) return false;
    }
  }
  void Weiter(std::uint64_t id) const {
    seccomp_notif_resp antwort{};
    antwort.id = id;
    antwort.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    ::ioctl(Hoerer, SECCOMP_IOCTL_NOTIF_SEND, &antwort);
  }

  int Paar[2] = {-1, -1};  // the test's end, the child's end
  int Hoerer = -1;
  std::uint64_t Gehalten = 0;
};

// Every way of renaming a file, answered with antwort; renames that refuse to replace
// (RENAME_NOREPLACE) still work when nurErsetzende is set.
inline std::vector<TSystemaufruf> Umbenennen(std::uint32_t antwort, bool nurErsetzende) {
  return {{SYS_rename, antwort}, {SYS_renameat, antwort}, {SYS_renameat2, antwort, nurErsetzende ? 4 : -1}};
}

// Mounts a small tmpfs over the folder in a mount namespace of the child's own and runs koerper
// there. Needs root or unprivileged user namespaces; returns false when neither is available.
inline bool AufKleinemDateisystem(const QString& ordner, const char* groesse, const std::function<void()>& koerper) {
  const int ende = Ausfuehren([&] {
    if (::geteuid() == 0) {
      if (::unshare(CLONE_NEWNS) != 0) ::_exit(NichtVerfuegbar);
    } else {
      const uid_t uid = ::geteuid();
      const gid_t gid = ::getegid();
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(NichtVerfuegbar);
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(NichtVerfuegbar);
    const QByteArray pfad = QFile::encodeName(ordner);
    if (::mount("tmpfs", pfad.constData(), "tmpfs", 0, (std::string("size=") + groesse).c_str()) != 0) {
      ::_exit(NichtVerfuegbar);
    }
    ASSERT_EQ(::chdir(pfad.constData()), 0);
    koerper();
  });
  if (ende == NichtVerfuegbar) return false;
  EXPECT_EQ(ende, 0) << "see the child's output above";
  return true;
}

// Runs koerper in a child with a FUSE file system mounted over ordner, in a mount namespace of
// its own: befehl is the FUSE program with its arguments before the mount point; it returns once
// the file system is mounted, and serves it until the unmount at the end. koerper runs in a child
// of its own, so that the unmount follows however it ends. Needs root and /dev/fuse; returns false
// when the file system cannot be mounted here.
inline bool AufFuse(const QString& ordner, const std::vector<std::string>& befehl,
                    const std::function<void()>& koerper) {
  if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0) return false;
  const QByteArray pfad = QFile::encodeName(ordner);
  const int ende = Ausfuehren([&] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      ::_exit(NichtVerfuegbar);
    }
    struct stat vorher {};
    struct stat nachher {};
    ASSERT_EQ(::stat(pfad.constData(), &vorher), 0);
    const pid_t programm = ::fork();
    if (programm == 0) {
      std::vector<char*> argumente;
      for (const std::string& a : befehl) argumente.push_back(const_cast<char*>(a.c_str()));
      argumente.push_back(const_cast<char*>(pfad.constData()));
      argumente.push_back(nullptr);
      // What it reports is no part of the test's output; a failure to mount skips the test.
      const int leer = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      ::dup2(leer, STDOUT_FILENO);
      ::dup2(leer, STDERR_FILENO);
      ::execvp(argumente[0], argumente.data());
      ::_exit(127);
    }
    if (Ende(programm) != 0 || ::stat(pfad.constData(), &nachher) != 0 || nachher.st_dev == vorher.st_dev) {
      ::_exit(NichtVerfuegbar);
    }
    const int lauf = Ausfuehren([&] {
      ASSERT_EQ(::chdir(pfad.constData()), 0);
      koerper();
    });
    EXPECT_EQ(lauf, 0) << "see the child's output above (above 128: ended by signal - 128)";
    // The file system's program ends with its mount.
    EXPECT_EQ(::umount2(pfad.constData(), MNT_DETACH), 0);
  });
  if (ende == NichtVerfuegbar) return false;
  EXPECT_EQ(ende, 0) << "see the child's output above";
  return true;
}

}  // namespace kind

#endif
