/*
 * Serves one service per process with two threads that meet in the single Server object. The
 * reading thread runs readLoop: it accepts connections, cuts their bytes into frames and queues
 * these as events, then posts a wake message to a hidden window. The window's procedure runs drain
 * on the registering thread, which calls the callback and sends the answers. Both threads touch
 * the connections and queues under the mutex, while conversations and the callback belong to the
 * registering thread. Connections are closed by the reading thread, or by ddeUnregister once that
 * thread has been joined.
 */
#include "platform/ipc/dde_server.h"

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
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/ipc/dde_sockets.h"
#include "platform/window/window.h"

namespace pl::ipc {
namespace {

constexpr const char* kWindowClass = "YvDdeServerWindow";
constexpr std::size_t kReadChunk = 4096;
constexpr std::size_t kMostQueuedFrames = 64;  // per conversation, not yet handled

using Clock = std::chrono::steady_clock;

// What the reading thread hands to the registering thread.
struct Event {
  // A closed event is queued behind the frames already taken from its connection, so these are
  // handled before the conversation is forgotten.
  enum class What { frame, closed, note } what = What::frame;
  int conversation = 0;
  DdeFrame frame;
  std::string note;
};

// A connection as the reading thread keeps it.
struct Connection {
  int fd = -1;
  std::string input;
  bool connectSeen = false;
  // Frames queued as events and not yet taken by drain; readFrom counts up, drain counts down.
  std::size_t queued = 0;
  Clock::time_point deadline;  // dropped when silent past it
  bool timed = true;
};

// A connection as the registering thread keeps it.
struct Conversation {
  bool connected = false;
  std::string topic;
  std::set<std::pair<std::string, std::string>> advised;  // item, format
};

struct Server {
  std::mutex mutex;  // connections, events, pending advises
  std::string service;
  std::string socketPath;
  int listenFd = -1, wakeRead = -1, wakeWrite = -1;
  std::thread thread;
  Window window = kNoWindow;
  std::uint32_t wakeMessage = 0;
  // True while a wake message is under way, so a burst of events costs one message and not one
  // each.
  std::atomic<bool> wakePosted{false};
  std::map<int, Connection> connections;
  std::deque<Event> events;
  std::deque<std::pair<std::string, std::string>> advises;  // topic, item
  // Ids are counted up and not reused as descriptors are, so a late event cannot reach a newer
  // connection. They start at 1, which leaves 0 for notes that belong to no conversation.
  int nextId = 1;
  // The registering thread's own.
  DdeCallback callback;
  DdeTraceLine trace;
  std::map<int, Conversation> conversations;
  bool draining = false;
  bool registered = false;
};

Server& server() {
  static Server s;
  return s;
}

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

void wakeThread(Server& s) {
  if (s.wakePosted.exchange(true)) return;
  // When posting fails the flag is taken back; left set, it would keep later events from trying
  // again.
  if (!postMessage(s.window, s.wakeMessage, 0, 0)) s.wakePosted = false;
}

// Reading thread: the mutex is held.
void pushEvent(Server& s, Event e) {
  s.events.push_back(std::move(e));
  wakeThread(s);
}

void note(Server& s, std::string text) {
  Event e;
  e.what = Event::What::note;
  e.note = std::move(text);
  pushEvent(s, std::move(e));
}

// Reading thread, mutex held: the connection goes.
void drop(Server& s, int id, const std::string& why) {
  // Erasing ends the life of the Connection, so a caller holding a reference to it must return
  // straight after. An id already gone is ignored and gives no second closed event.
  auto it = s.connections.find(id);
  if (it == s.connections.end()) return;
  ::close(it->second.fd);
  s.connections.erase(it);
  if (!why.empty()) note(s, "conversation " + std::to_string(id) + " dropped: " + why);
  Event e;
  e.what = Event::What::closed;
  e.conversation = id;
  pushEvent(s, std::move(e));
}

void accept(Server& s) {
  // The listening socket does not block, so a client that gave up between poll and this call
  // cannot hold the reading thread while it has the mutex.
  const int fd = ::accept4(s.listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return;
  int pid = 0, uid = -1;
  if (!ddePeerIsThisUser(fd, pid, uid)) {
    ::close(fd);
    note(s, "refused a connection of user " + std::to_string(uid) + " (process " +
                std::to_string(pid) + ")");
    return;
  }
  if (s.connections.size() >= static_cast<std::size_t>(kDdeMostConversations)) {
    ::close(fd);
    note(s, "refused a connection of process " + std::to_string(pid) + ": too many");
    return;
  }
  Connection c;
  c.fd = fd;
  // A new connection is on the clock from the start: it has kDdeSilenceMillis to begin its connect
  // frame.
  c.deadline = Clock::now() + std::chrono::milliseconds(kDdeSilenceMillis);
  s.connections[s.nextId++] = std::move(c);
}

// Reads what the connection has; its complete frames become events.
void readFrom(Server& s, int id) {
  Connection& c = s.connections[id];
  char chunk[kReadChunk];
  // One chunk per round keeps a busy client from starving the others; poll reports the rest again
  // at once.
  const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
  if (n == 0) return drop(s, id, "");
  if (n < 0) {
    if (errno == EAGAIN || errno == EINTR) return;
    return drop(s, id, "read failed");
  }
  const bool wasIdle = c.input.empty();
  c.input.append(chunk, static_cast<std::size_t>(n));
  for (;;) {
    DdeFrame f;
    std::size_t used = 0;
    const DdeRead r = decodeDdeFrame(c.input, f, used);
    if (r == DdeRead::bad) return drop(s, id, "not a frame");
    if (r == DdeRead::incomplete) break;
    c.input.erase(0, used);
    if (f.kind == DdeKind::connect) c.connectSeen = true;
    // With 64 frames waiting, the next one drops the client. This bounds the memory a client can
    // take up while the callback is slow.
    if (++c.queued > kMostQueuedFrames) return drop(s, id, "too many frames at once");
    Event e;
    e.conversation = id;
    e.frame = std::move(f);
    pushEvent(s, std::move(e));
  }
  // A frame begun must be finished soon; a connected client may then be
  // silent for as long as it likes.
  if (!c.input.empty()) {
    // The clock starts when a frame begins on an idle connection. Later pieces do not extend it:
    // with a first piece at 0 ms and another at 1500 ms, the end is still at 2000 ms.
    if (wasIdle || !c.timed)
      c.deadline = Clock::now() + std::chrono::milliseconds(kDdeSilenceMillis);
    c.timed = true;
  } else {
    // With no frame under way, only a client that has not yet sent a connect stays on the clock.
    c.timed = !c.connectSeen;
  }
}

void readLoop() {
  Server& s = server();
  for (;;) {
    // Slot 0 is the listener and slot 1 the wake pipe, so the connection ids[k] sits in slot k +
    // 2.
    std::vector<pollfd> fds{{s.listenFd, POLLIN, 0}, {s.wakeRead, POLLIN, 0}};
    std::vector<int> ids;
    int timeout = -1;
    {
      // Held only while the list is built: poll must wait without the mutex, or the registering
      // thread could not send.
      std::lock_guard lock(s.mutex);
      const auto now = Clock::now();
      for (auto& [id, c] : s.connections) {
        fds.push_back({c.fd, POLLIN, 0});
        ids.push_back(id);
        if (!c.timed) continue;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - now).count();
        // The division drops fractions, so 0.4 ms left would give 0 and make the loop spin; one
        // more millisecond lets the deadline pass first.
        const int ms = static_cast<int>(std::max<long long>(0, left)) + 1;
        timeout = timeout < 0 ? ms : std::min(timeout, ms);
      }
    }
    if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;
    if (fds[1].revents) {
      char b[64];
      if (::read(s.wakeRead, b, sizeof b) <= 0) return;
      // The flag is cleared before the byte is written, so a byte read here finds it already
      // false.
      std::lock_guard lock(s.mutex);
      if (!s.registered) return;
    }
    std::lock_guard lock(s.mutex);
    if (fds[0].revents & POLLIN) accept(s);
    for (std::size_t k = 0; k < ids.size(); ++k) {
      if (!s.connections.count(ids[k])) continue;
      if (fds[k + 2].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(s, ids[k]);
    }
    const auto now = Clock::now();
    // Collected first because drop erases from the map being walked.
    std::vector<int> late;
    for (auto& [id, c] : s.connections)
      if (c.timed && c.deadline <= now) late.push_back(id);
    for (int id : late) drop(s, id, "silent");
  }
}

// Registering thread: sends one frame; a client that does not take it
// whole at once is dropped (the reading thread sees the socket shut).
void send(Server& s, int id, const DdeFrame& f) {
  const std::string bytes = encodeDdeFrame(f);
  std::lock_guard lock(s.mutex);
  auto it = s.connections.find(id);
  if (it == s.connections.end()) return;
  // The call must not block, as the mutex is held and the program's own thread is running. A part
  // sent would leave the client in the middle of a frame, so anything less than the whole ends the
  // connection.
  if (bytes.empty() || ::send(it->second.fd, bytes.data(), bytes.size(),
                              MSG_NOSIGNAL | MSG_DONTWAIT) != static_cast<ssize_t>(bytes.size()))
    ::shutdown(it->second.fd, SHUT_RDWR);
}

void sendStatus(Server& s, int id, DdeStatus status) {
  DdeFrame f;
  f.kind = DdeKind::status;
  f.status = status;
  send(s, id, f);
}

// Shuts the socket down but leaves closing to the reading thread, which may be polling this
// descriptor; closed here, its number could be given to another file meanwhile. The shutdown wakes
// that poll, and drop follows.
void hangUp(Server& s, int id) {
  std::lock_guard lock(s.mutex);
  auto it = s.connections.find(id);
  if (it != s.connections.end()) ::shutdown(it->second.fd, SHUT_RDWR);
}

// Runs the program's code, so the mutex must not be held: a callback that calls ddePostAdvise
// takes it itself. Without a callback the result is notProcessed.
DdeResult call(Server& s, DdeTransaction type, int id, const std::string& topic,
               const DdeFrame& f) {
  DdeCall c;
  c.type = type;
  c.conversation = id;
  c.topic = topic;
  c.item = f.item;
  c.format = f.format;
  c.data = f.data;
  return s.callback ? s.callback(c) : DdeResult{};
}

// The registering thread: one frame of a conversation.
void handle(Server& s, int id, const DdeFrame& f) {
  Conversation& conv = s.conversations[id];
  if (!conv.connected) {
    // The first frame must be a connect that names this service, in upper or lower case alike;
    // otherwise the client is told so and hung up on.
    if (f.kind != DdeKind::connect || !sameName(f.service, s.service)) {
      sendStatus(s, id, DdeStatus::notProcessed);
      return hangUp(s, id);
    }
    const DdeResult r = call(s, DdeTransaction::connect, id, f.topic, f);
    sendStatus(s, id, r.status);
    if (r.status != DdeStatus::processed) return hangUp(s, id);
    conv.connected = true;
    conv.topic = f.topic;
    return;
  }
  switch (f.kind) {
    case DdeKind::request: {
      const DdeResult r = call(s, DdeTransaction::request, id, conv.topic, f);
      if (r.data) {
        DdeFrame answer;
        answer.kind = DdeKind::data;
        answer.item = f.item;
        answer.format = f.format;
        // Longer data is cut to 65536 bytes, because encodeDdeFrame would give nothing for it and
        // send would then end the connection.
        answer.data = r.data->substr(0, kDdeLongestData);
        return send(s, id, answer);
      }
      // A request answered without data has failed even if the callback said processed; only busy
      // is passed on as it is.
      return sendStatus(s, id, r.status == DdeStatus::busy ? r.status : DdeStatus::notProcessed);
    }
    case DdeKind::poke:
      return sendStatus(s, id, call(s, DdeTransaction::poke, id, conv.topic, f).status);
    case DdeKind::execute:
      return sendStatus(s, id, call(s, DdeTransaction::execute, id, conv.topic, f).status);
    case DdeKind::adviseStart: {
      const DdeResult r = call(s, DdeTransaction::adviseStart, id, conv.topic, f);
      if (r.status == DdeStatus::processed) conv.advised.insert({f.item, f.format});
      return sendStatus(s, id, r.status);
    }
    case DdeKind::adviseStop: {
      // Stopping is settled here without asking the callback; a link that was never made gives
      // notProcessed.
      const bool had = conv.advised.erase({f.item, f.format}) > 0;
      return sendStatus(s, id, had ? DdeStatus::processed : DdeStatus::notProcessed);
    }
    default:  // a second connect, or an answer sent to the server
      sendStatus(s, id, DdeStatus::notProcessed);
      return hangUp(s, id);
  }
}

// The registering thread: every advise of (topic, item) sent to the
// conversations that hold a link for it.
void sendAdvise(Server& s, const std::string& topic, const std::string& item) {
  // The callback may run a message loop during this walk. The draining flag keeps a nested drain
  // from erasing the conversation in use.
  for (auto& [id, conv] : s.conversations) {
    if (!conv.connected || conv.topic != topic) continue;
    // An item linked in two formats is asked for twice and sent as two frames, one for each
    // format.
    for (const auto& [advisedItem, format] : conv.advised) {
      if (advisedItem != item) continue;
      DdeFrame f;
      f.item = item;
      f.format = format;
      const DdeResult r = call(s, DdeTransaction::adviseRequest, id, topic, f);
      if (!r.data) continue;
      f.kind = DdeKind::advise;
      f.data = r.data->substr(0, kDdeLongestData);
      send(s, id, f);
    }
  }
}

void drain() {
  Server& s = server();
  // A callback that runs a message loop of its own may dispatch the next
  // wake: what comes meanwhile waits for the outer drain.
  if (s.draining) return;
  // Nothing is lost when a nested wake returns early, as the outer loop looks at both queues again
  // before it ends.
  s.draining = true;
  for (;;) {
    Event e;
    std::pair<std::string, std::string> advise;
    bool haveEvent = false, haveAdvise = false;
    {
      std::lock_guard lock(s.mutex);
      // Cleared under the mutex before the queues are looked at: an event pushed earlier is seen
      // in this pass, and one pushed later posts a new wake.
      s.wakePosted = false;
      // Events go before advises, so a link whose adviseStart is already queued also gets an
      // advise posted before it was handled.
      if (!s.events.empty()) {
        e = std::move(s.events.front());
        s.events.pop_front();
        haveEvent = true;
        // Finds a connection for frame events only: notes carry id 0, and a closed one has already
        // left the map.
        if (auto it = s.connections.find(e.conversation);
            it != s.connections.end() && it->second.queued > 0)
          --it->second.queued;
      } else if (!s.advises.empty()) {
        advise = std::move(s.advises.front());
        s.advises.pop_front();
        haveAdvise = true;
      }
    }
    if (haveAdvise) {
      sendAdvise(s, advise.first, advise.second);
      continue;
    }
    // The callback may have unregistered the service, which leaves nothing more to handle.
    if (!haveEvent || !s.registered) break;
    switch (e.what) {
      case Event::What::note:
        if (s.trace) s.trace(e.note);
        break;
      case Event::What::closed: s.conversations.erase(e.conversation); break;
      case Event::What::frame: handle(s, e.conversation, e.frame); break;
    }
  }
  s.draining = false;
}

LResult windowProc(Window w, std::uint32_t message, WParam wp, LParam lp) {
  // A wakeMessage of 0 means none is registered; without the second test a message numbered 0
  // would count as a wake.
  if (message == server().wakeMessage && message != 0) {
    drain();
    return 0;
  }
  return defaultWindowProc(w, message, wp, lp);
}

bool listenOn(Server& s, const std::string& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
  // Made under a passing name and given its own once it listens, so that a
  // socket seen in the folder can always be connected to.
  const std::string passing = path + ".new";
  sockaddr_un at = a;
  // The passing name is four characters longer and must fit too, so with 108 bytes in sun_path the
  // longest usable path is 103.
  if (passing.size() >= sizeof at.sun_path) return false;
  std::memcpy(at.sun_path, passing.c_str(), passing.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  ::unlink(passing.c_str());
  // The rename comes last, so the final name appears with its mode set and the socket listening.
  // It also replaces a socket left there by an earlier process with the same id. Clients skip the
  // passing name, since ".new" follows the process id.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 16) != 0 ||
      ::chmod(passing.c_str(), 0600) != 0 || ::rename(passing.c_str(), path.c_str()) != 0) {
    ::close(fd);
    ::unlink(passing.c_str());
    return false;
  }
  s.listenFd = fd;
  return true;
}

}  // namespace

bool ddeServiceNameValid(std::string_view service) {
  // The name becomes part of a file name. Without "/" it stays in the bus folder, and without "."
  // the process id behind it can be told apart.
  return !service.empty() && service.size() <= 64 &&
         std::all_of(service.begin(), service.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
         });
}

bool ddeRegister(std::string_view service, DdeCallback callback, DdeTraceLine trace) {
  Server& s = server();
  if (s.registered || !ddeServiceNameValid(service)) return false;
  const std::string path = ddeSocketPath(service, static_cast<int>(::getpid()));
  if (path.empty()) return false;
  if (!classInfo(kWindowClass)) {
    WindowClass wc;
    wc.name = kWindowClass;
    wc.proc = windowProc;
    if (!registerClass(wc)) return false;
  }
  s.wakeMessage = registerWindowMessage("YvDdeServerWake");
  CreateParams p;
  p.className = kWindowClass;
  const Window w = createWindow(p);
  if (w == kNoWindow || s.wakeMessage == 0) return false;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    destroyWindow(w);
    return false;
  }
  if (!listenOn(s, path)) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    destroyWindow(w);
    return false;
  }
  s.service = std::string(service);
  s.socketPath = path;
  s.wakeRead = pipeFds[0];
  s.wakeWrite = pipeFds[1];
  s.window = w;
  s.callback = std::move(callback);
  s.trace = std::move(trace);
  s.registered = true;
  // The thread reads listenFd and wakeRead without the mutex, so they must be set before it starts
  // and stay unchanged until it is joined. The Server object was constructed before the exit
  // handler is registered, so it still exists when that handler runs.
  s.thread = std::thread(readLoop);
  // The reading thread ends, and the socket goes, at the latest at exit.
  static const bool closedAtExit = std::atexit([] { ddeUnregister(); }) == 0;
  (void)closedAtExit;
  return true;
}

void ddeUnregister() {
  Server& s = server();
  if (!s.registered) return;
  {
    std::lock_guard lock(s.mutex);
    s.registered = false;
  }
  const char stop = 1;
  if (::write(s.wakeWrite, &stop, 1) < 0) {
    // The loop then ends when its pipe closes.
  }
  // Joined without the mutex, which the reading thread needs to see the flag and leave. The
  // descriptors and maps may be taken down only after this.
  if (s.thread.joinable()) s.thread.join();
  std::lock_guard lock(s.mutex);
  for (auto& [id, c] : s.connections) ::close(c.fd);
  s.connections.clear();
  s.events.clear();
  s.advises.clear();
  s.conversations.clear();
  ::close(s.listenFd);
  ::close(s.wakeRead);
  ::close(s.wakeWrite);
  ::unlink(s.socketPath.c_str());
  s.listenFd = s.wakeRead = s.wakeWrite = -1;
  if (isWindow(s.window)) destroyWindow(s.window);
  s.window = kNoWindow;
  s.callback = nullptr;
  s.trace = nullptr;
  s.wakePosted = false;
}

bool ddeRegistered() { return server().registered; }

void ddePostAdvise(std::string_view topic, std::string_view item) {
  Server& s = server();
  if (!s.registered) return;
  std::lock_guard lock(s.mutex);
  // Only queued, so the callback itself may post. Equal pairs are not merged: two posts for an
  // item ask for its value twice.
  s.advises.emplace_back(std::string(topic), std::string(item));
  wakeThread(s);
}

int ddeConversationCount() {
  int n = 0;
  // Counts only accepted conversations, since handle makes an entry for the first frame even when
  // it refuses it.
  for (const auto& [id, conv] : server().conversations) n += conv.connected ? 1 : 0;
  return n;
}

int ddeAdviseLinkCount() {
  int n = 0;
  for (const auto& [id, conv] : server().conversations) n += static_cast<int>(conv.advised.size());
  return n;
}

}  // namespace pl::ipc
