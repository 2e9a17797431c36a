// The window table, the per-thread queues, the clock and the choice of backend.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>

#include "platform/gdi/caps.h"
#include "platform/window/backend.h"
#include "platform/window/state.h"

namespace pl::detail {

ThreadQueue::ThreadQueue() : thread(std::this_thread::get_id()) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead = fds[0];
    wakeWrite = fds[1];
  }
}

ThreadQueue::~ThreadQueue() {
  if (wakeRead >= 0) ::close(wakeRead);
  if (wakeWrite >= 0) ::close(wakeWrite);
}

void ThreadQueue::wake() {
  changed.notify_all();
  if (wakeWrite >= 0) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(wakeWrite, &c, 1);
  }
}

void ThreadQueue::drainWake() {
  if (wakeRead < 0) return;
  char buf[64];
  while (::read(wakeRead, buf, sizeof buf) > 0) {}
}

Registry& registry() {
  static Registry* r = new Registry;  // lives to the end of the process
  return *r;
}

WindowData* find(Window w) {
  if (w == kNoWindow) return nullptr;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.windows.find(static_cast<std::uint32_t>(w));
  return it == r.windows.end() ? nullptr : it->second.get();
}

ThreadQueue& myQueue() {
  thread_local ThreadQueue* mine = nullptr;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // A queue is dropped by a reset; look it up again by thread.
  if (mine) {
    bool alive = std::any_of(r.queues.begin(), r.queues.end(),
                             [&](const auto& q) { return q.get() == mine; });
    if (!alive) mine = nullptr;
  }
  if (!mine) {
    auto q = std::make_shared<ThreadQueue>();
    mine = q.get();
    r.queues.push_back(std::move(q));
  }
  if (!r.displayQueue) r.displayQueue = mine;
  return *mine;
}

namespace {
// The drawing layer reports the screen of the backend in its device caps.
void tellDrawingLayer(Backend& b) {
  const Size s = b.screenSize();
  setDisplayGeometry(s.width, s.height, 96);
}
}  // namespace

void installBackend(std::unique_ptr<Backend> b) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.backend = std::move(b);
  if (r.backend) tellDrawingLayer(*r.backend);
}

namespace {
// The display the environment names, or why none can be used: windows are
// kept in memory only when YV_HEADLESS=1 asks for it, never as a silent
// stand-in for a display that is missing or cannot be opened.
std::unique_ptr<Backend> chooseBackend(std::string& problem) {
  const char* headless = std::getenv("YV_HEADLESS");
  if (headless && std::strcmp(headless, "1") == 0) return makeHeadlessBackend();
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    problem = "there is no X display: DISPLAY is not set (set YV_HEADLESS=1 to run without one)";
    return nullptr;
  }
  auto b = makeX11Backend(display);
  if (!b)
    problem = std::string("cannot open the X display DISPLAY=\"") + display +
              "\" (no X server there, access refused, or not a 24-bit true-colour screen)";
  return b;
}
}  // namespace

bool displayUsable(std::string& problem) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  problem.clear();
  if (!r.backend) {
    r.backend = chooseBackend(problem);
    if (!r.backend) return false;
    tellDrawingLayer(*r.backend);
  }
  return true;
}

Backend& backend() {
  auto& r = registry();
  {
    std::lock_guard lock(r.mutex);
    if (r.backend) return *r.backend;
  }
  std::string problem;
  if (!displayUsable(problem)) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, problem.c_str());
    std::exit(kDisplayExitCode);
  }
  return *registry().backend;
}

}  // namespace pl::detail

namespace pl {
bool openDisplay(std::string& problem) { return detail::displayUsable(problem); }
}  // namespace pl

namespace pl::detail {

std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

namespace {
std::atomic<bool> g_virtual{false};
std::atomic<std::uint64_t> g_virtualNow{0};

std::uint64_t monotonicMs() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now() - start).count());
}
}  // namespace

std::uint64_t nowMs() { return g_virtual ? g_virtualNow.load() : monotonicMs(); }

void setVirtualClock(bool on) {
  if (on && !g_virtual) g_virtualNow = monotonicMs();
  g_virtual = on;
}

bool virtualClock() { return g_virtual; }

void advanceVirtualClock(std::uint64_t ms) { g_virtualNow += ms; }

}  // namespace pl::detail

namespace pl {

std::uint32_t tickCount() { return static_cast<std::uint32_t>(detail::nowMs()); }

}  // namespace pl
