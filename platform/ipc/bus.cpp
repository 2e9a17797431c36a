#include "platform/ipc/bus.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/window/state.h"
#include "platform/window/window.h"

namespace pl::ipc {
namespace {

constexpr std::uint32_t kWireMagic = 0x31425659;  // "YVB1"
constexpr std::uint32_t kFirstShared = msg::firstShared;
constexpr std::uint32_t kQuery = 0;  // asks whether windows of a class are there
constexpr std::uint32_t kLastShared = 0xFFFF;
constexpr std::size_t kClassBytes = 64;
constexpr long kLargestTable = 1 << 20;
constexpr std::size_t kKeptSenders = 4096;  // bytes of the name table read at most

struct Wire {
  std::uint32_t magic;
  std::uint32_t message;
  std::uint64_t wparam;
  std::int64_t lparam;
  char windowClass[kClassBytes];
};

struct Arrived {
  Window window;
  std::uint32_t message;
  WParam wp;
  LParam lp;
  int sender;
};

struct Endpoint {
  std::mutex mutex;
  int listenFd = -1;
  int stopRead = -1, stopWrite = -1;
  std::string socketPath;
  std::thread thread;
  std::deque<Arrived> arrived;  // senders of the posts not yet taken
  std::atomic<bool> open{false};
};

Endpoint& endpoint() {
  static Endpoint e;
  return e;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A folder this user owns, that no one else may enter, and that is not a link.
bool privateFolder(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (::lstat(path.c_str(), &st) != 0) return false;
  }
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::string socketPathOf(int pid) {
  const std::string folder = busFolder();
  return folder.empty() ? std::string() : folder + "/" + std::to_string(pid) + ".sock";
}

bool fillAddress(sockaddr_un& a, const std::string& path) {
  a = sockaddr_un{};
  a.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Hands one post that arrived to the windows it names; the number of them.
// A query (message 0) only counts them.
int deliver(const Wire& w, int sender) {
  std::string cls(w.windowClass, strnlen(w.windowClass, kClassBytes));
  std::vector<Window> targets;
  {
    auto& r = detail::registry();
    std::lock_guard lock(r.mutex);
    targets = r.topLevels;
  }
  Endpoint& e = endpoint();
  int handed = 0;
  for (Window t : targets) {
    if (!cls.empty() && classNameOf(t) != cls) continue;
    ++handed;
    if (w.message == kQuery) continue;
    const auto wp = static_cast<WParam>(w.wparam);
    const auto lp = static_cast<LParam>(w.lparam);
    {
      std::lock_guard lock(e.mutex);
      // Senders nobody asks for are not kept for ever.
      if (e.arrived.size() >= kKeptSenders) e.arrived.pop_front();
      e.arrived.push_back({t, w.message, wp, lp, sender});
    }
    postMessage(t, w.message, wp, lp);
  }
  return handed;
}

// One connection: the peer must be this user; its process is the sender.
void receive(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != ::getuid()) return;
  timeval timeout{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  Wire w{};
  std::size_t got = 0;
  while (got < sizeof w) {
    const ssize_t n = ::recv(fd, reinterpret_cast<char*>(&w) + got, sizeof w - got, 0);
    if (n <= 0) return;
    got += static_cast<std::size_t>(n);
  }
  if (w.magic != kWireMagic || (w.message != kQuery && w.message < msg::firstRegistered) ||
      w.message > kLastShared)
    return;
  // The poster learns whether any window took its post.
  const auto handed = static_cast<unsigned char>(std::min(deliver(w, cred.pid), 255));
  ::send(fd, &handed, 1, MSG_NOSIGNAL);
}

void listenLoop(int listenFd, int stopFd) {
  for (;;) {
    pollfd fds[2] = {{listenFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents) return;
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    receive(fd);
    ::close(fd);
  }
}

// The table's lines "<id> <name>"; the id of the name, or a new one added.
std::uint32_t lookupOrAdd(int fd, const std::string& key) {
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size < 0 || size > kLargestTable) return 0;
  std::string text(static_cast<std::size_t>(size), '\0');
  if (::pread(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) return 0;
  std::uint32_t next = kFirstShared;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    char* stop = nullptr;
    const unsigned long id = std::strtoul(line.c_str(), &stop, 16);
    if (stop != line.c_str() + blank || id < kFirstShared || id > kLastShared) continue;
    if (lower(line.substr(blank + 1)) == key) return static_cast<std::uint32_t>(id);
    next = std::max(next, static_cast<std::uint32_t>(id) + 1);
  }
  if (next > kLastShared) return 0;
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%04X ", next);
  const std::string line =
      (text.empty() || text.back() == '\n' ? "" : "\n") + std::string(prefix) + key + "\n";
  if (::pwrite(fd, line.data(), line.size(), size) != static_cast<ssize_t>(line.size())) return 0;
  return next;
}

}  // namespace

std::string busFolder() {
  std::string folder;
  if (const char* own = std::getenv("YV_BUS_DIR"); own && *own) {
    folder = own;
  } else if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
    folder = std::string(run) + "/yorvane-bus";
  } else {
    folder = "/tmp/yorvane-bus-" + std::to_string(::getuid());
  }
  return privateFolder(folder) ? folder : std::string();
}

bool openEndpoint() {
  Endpoint& e = endpoint();
  // The listening thread ends, and the socket goes, at the latest when the
  // program exits.
  static const bool closedAtExit = std::atexit([] { closeEndpoint(); }) == 0;
  (void)closedAtExit;
  std::lock_guard lock(e.mutex);
  if (e.open) return true;
  const std::string path = socketPathOf(::getpid());
  sockaddr_un a;
  if (!fillAddress(a, path)) return false;
  // The socket is made under a passing name and given its own only once it
  // listens, so a process seen on the bus can always be connected to.
  const std::string passing = path + ".new";
  sockaddr_un at;
  if (!fillAddress(at, passing)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ::unlink(passing.c_str());  // a socket left by an earlier process of this id
  int pipeFds[2];
  if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 16) != 0 ||
      ::chmod(passing.c_str(), 0600) != 0 || ::rename(passing.c_str(), path.c_str()) != 0 ||
      ::pipe2(pipeFds, O_CLOEXEC) != 0) {
    ::close(fd);
    ::unlink(passing.c_str());
    ::unlink(path.c_str());
    return false;
  }
  e.listenFd = fd;
  e.stopRead = pipeFds[0];
  e.stopWrite = pipeFds[1];
  e.socketPath = path;
  e.thread = std::thread(listenLoop, fd, pipeFds[0]);
  e.open = true;
  return true;
}

void closeEndpoint() {
  Endpoint& e = endpoint();
  std::thread thread;
  {
    std::lock_guard lock(e.mutex);
    if (!e.open) return;
    const char stop = 1;
    if (::write(e.stopWrite, &stop, 1) < 0) {
      // The loop also ends when the socket goes.
    }
    thread = std::move(e.thread);
  }
  if (thread.joinable()) thread.join();
  std::lock_guard lock(e.mutex);
  ::close(e.listenFd);
  ::close(e.stopRead);
  ::close(e.stopWrite);
  ::unlink(e.socketPath.c_str());
  e.listenFd = e.stopRead = e.stopWrite = -1;
  e.arrived.clear();
  e.open = false;
}

bool endpointOpen() { return endpoint().open; }

std::uint32_t sharedMessageId(std::string_view name) {
  if (name.empty() || name.find_first_of(std::string_view("\n\0", 2)) != std::string_view::npos)
    return 0;
  const std::string folder = busFolder();
  if (folder.empty()) return 0;
  const std::string table = folder + "/names";
  const int fd = ::open(table.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return 0;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  std::uint32_t id = 0;
  if (::fcntl(fd, F_OFD_SETLKW, &lock) == 0) id = lookupOrAdd(fd, lower(name));
  ::close(fd);  // releases the lock
  return id;
}

bool processOnBus(int pid) {
  struct stat st {};
  const std::string path = socketPathOf(pid);
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

namespace {

// Sends one wire to the process's endpoint; the number of its windows that
// took it (0 when none did or the endpoint could not be reached).
int exchange(int pid, std::string_view windowClass, std::uint32_t message, WParam wp, LParam lp) {
  sockaddr_un a;
  if (pid <= 0 || windowClass.size() >= kClassBytes || !fillAddress(a, socketPathOf(pid))) return 0;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  unsigned char handed = 0;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    ucred cred{};
    socklen_t len = sizeof cred;
    // Only a listener of this user is told anything.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid()) {
      Wire w{};
      w.magic = kWireMagic;
      w.message = message;
      w.wparam = static_cast<std::uint64_t>(wp);
      w.lparam = static_cast<std::int64_t>(lp);
      std::memcpy(w.windowClass, windowClass.data(), windowClass.size());
      timeval timeout{2, 0};
      ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
      if (::send(fd, &w, sizeof w, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof w) &&
          ::recv(fd, &handed, 1, 0) != 1)
        handed = 0;
    }
  }
  ::close(fd);
  return handed;
}

}  // namespace

bool postToProcess(int pid, std::string_view windowClass, std::uint32_t message, WParam wp,
                   LParam lp) {
  return message != kQuery && exchange(pid, windowClass, message, wp, lp) > 0;
}

bool windowOnBus(int pid, std::string_view windowClass) {
  return exchange(pid, windowClass, kQuery, 0, 0) > 0;
}

int takeSender(Window w, std::uint32_t message, WParam wp, LParam lp) {
  Endpoint& e = endpoint();
  std::lock_guard lock(e.mutex);
  for (auto it = e.arrived.begin(); it != e.arrived.end(); ++it)
    if (it->window == w && it->message == message && it->wp == wp && it->lp == lp) {
      const int sender = it->sender;
      e.arrived.erase(it);
      return sender;
    }
  return ::getpid();
}

}  // namespace pl::ipc
