// The window table, the per-thread queues, the clock and the choice of backend.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>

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

Backend& backend() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (!r.backend) {
    const char* headless = std::getenv("YV_HEADLESS");
    const char* display = std::getenv("DISPLAY");
    const bool wantHeadless = headless && std::strcmp(headless, "1") == 0;
    if (!wantHeadless && display && *display) r.backend = makeX11Backend(display);
    if (!r.backend) r.backend = makeHeadlessBackend();
    tellDrawingLayer(*r.backend);
  }
  return *r.backend;
}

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
