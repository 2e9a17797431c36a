// Timers by id on a window (or on the thread).
#include <algorithm>

#include "platform/window/state.h"

namespace pl {

using namespace detail;

// Keeps the timers of each thread in its ThreadQueue, where window and id together name a timer. A
// window's timer goes to the queue of the window's thread, whichever thread sets it; a timer
// without a window goes to the caller's queue under a new id.
std::uintptr_t setTimer(Window w, std::uintptr_t id, unsigned ms, TimerProc proc) {
  ThreadQueue* q = nullptr;
  if (w == kNoWindow) {
    q = &myQueue();
    id = q->nextThreadTimer++;
  } else {
    WindowData* d = find(w);
    if (!d) return 0;
    q = d->queue;
  }
  const std::uint64_t due = nowMs() + ms;
  for (auto& t : q->timers) {
    // Setting a running timer again restarts it in place with the new interval and callback; no
    // second entry appears.
    if (t.window == w && t.id == id) {
      t.interval = ms;
      t.proc = proc;
      t.due = due;
      // 0 is the answer for failure, so a window timer with id 0 reports 1, though it is stored
      // under 0.
      return id == 0 ? 1 : id;
    }
  }
  q->timers.push_back(TimerData{w, id, ms, proc, due, q->timerSerial++});
  q->wake();
  return id == 0 ? 1 : id;
}

// False when the window is gone or no such timer runs.
bool killTimer(Window w, std::uintptr_t id) {
  ThreadQueue* q = nullptr;
  if (w == kNoWindow)
    q = &myQueue();
  else if (WindowData* d = find(w))
    q = d->queue;
  if (!q) return false;
  const auto before = q->timers.size();
  q->timers.erase(std::remove_if(q->timers.begin(), q->timers.end(),
                                 [&](const TimerData& t) { return t.window == w && t.id == id; }),
                  q->timers.end());
  return q->timers.size() != before;
}

// Timers without a window are not looked up here and give none.
std::optional<unsigned> timerInterval(Window w, std::uintptr_t id) {
  WindowData* d = w == kNoWindow ? nullptr : find(w);
  if (!d) return std::nullopt;
  for (const auto& t : d->queue->timers)
    if (t.window == w && t.id == id) return t.interval;
  return std::nullopt;
}

namespace detail {
void killTimersOf(ThreadQueue& q, Window w) {
  q.timers.erase(std::remove_if(q.timers.begin(), q.timers.end(),
                                [&](const TimerData& t) { return t.window == w; }),
                 q.timers.end());
}
}  // namespace detail

}  // namespace pl
