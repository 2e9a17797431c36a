// The per-thread message queue: posting, sending, getting and peeking, the
// order in which a queue gives its messages, and registered message names.
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/window/backend.h"
#include "platform/ipc/bus.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace {

// Gives a thread its messages one at a time and carries messages between threads. The function
// take does the choosing for getMessage, peekMessage and waitMessage: it first runs sends from
// other threads, then tries posted messages, input, quit, painting and timers in that order. When
// nothing is found, getMessage runs the idle hook once and then sleeps in poll until a wake, a
// display event or a deadline. Queue lists that other threads reach are guarded by the queue's
// mutex, and window procedures are called with neither that nor the registry lock held.
bool isWithin(Window root, Window w) {
  for (WindowData* d = find(w); d; d = find(d->parent))
    if (d->handle == root) return true;
  return false;
}

bool inRange(std::uint32_t id, std::uint32_t first, std::uint32_t last) {
  // Both bounds 0 means no filter on the id.
  return (first == 0 && last == 0) || (id >= first && id <= last);
}

bool matches(const Message& m, Window filter, std::uint32_t first, std::uint32_t last) {
  if (filter != kNoWindow && !isWithin(filter, m.window)) return false;
  return inRange(m.id, first, last);
}

// Runs what other threads sent to this thread's windows.
void handleIncomingSends(ThreadQueue& q) {
  for (;;) {
    SentItem* item = nullptr;
    {
      std::lock_guard lock(q.mutex);
      if (q.sent.empty()) return;
      // Unlinked under the lock but run outside it, since the procedure may post or send to this
      // same queue.
      item = q.sent.front();
      q.sent.pop_front();
    }
    // A counter rather than a flag, because the procedure may wait in a send of its own and handle
    // further sends inside this one.
    ++q.sendDepthFromOther;
    const LResult r = callProc(item->message.window, item->message.id, item->message.wparam,
                               item->message.lparam);
    --q.sendDepthFromOther;
    ThreadQueue* sender = nullptr;
    {
      std::lock_guard lock(q.mutex);
      item->result = r;
      item->done = true;
      // The item lives on the sender's stack and may vanish as soon as the sender sees done. The
      // sender's queue is therefore copied out under the lock, and the item is not touched after
      // it.
      sender = item->sender;
    }
    if (sender) sender->wake();
  }
}

// A shown window of this queue with something to paint: top-level windows in
// z-order, each before its children.
Window findPaint(Window w, ThreadQueue& q, Window filter) {
  WindowData* d = find(w);
  // A hidden window, or one of another queue, rules out its whole subtree.
  if (!d || !(d->style & ws::visible) || d->queue != &q) return kNoWindow;
  if (d->parent == kNoWindow && d->showState == sw::minimized) return kNoWindow;
  if (!d->update.empty() && (filter == kNoWindow || isWithin(filter, w))) return w;
  for (Window c : d->children)
    if (Window p = findPaint(c, q, filter); p != kNoWindow) return p;
  return kNoWindow;
}

TimerData* dueTimer(ThreadQueue& q, Window filter, std::uint64_t now) {
  TimerData* best = nullptr;
  for (auto& t : q.timers) {
    if (t.due > now) continue;
    if (filter != kNoWindow && !isWithin(filter, t.window)) continue;
    // The timer longest overdue wins; of two due at the same moment, the one with the lower
    // serial.
    if (!best || t.due < best->due || (t.due == best->due && t.serial < best->serial)) best = &t;
  }
  return best;
}

enum class Took { message, quit, nothing };

Took take(ThreadQueue& q, Message& m, Window filter, std::uint32_t first, std::uint32_t last,
          bool remove) {
  // Drained before the search, so that a wake arriving during it still ends the next poll.
  q.drainWake();
  handleIncomingSends(q);
  auto& r = registry();
  if (r.displayQueue == &q) backend().fetchEvents();
  blinkCaret(q);
  presentDirty();
  {
    std::lock_guard lock(q.mutex);
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
      if (!matches(*it, filter, first, last)) continue;
      m = *it;
      if (remove) q.posted.erase(it);
      return Took::message;
    }
  }
  // Raw input is converted one item at a time, and only when no converted message matches. Those
  // the filter rejects stay in inputMessages in their order for a later call.
  for (;;) {
    for (auto it = q.inputMessages.begin(); it != q.inputMessages.end(); ++it) {
      if (!matches(*it, filter, first, last)) continue;
      m = *it;
      if (remove) q.inputMessages.erase(it);
      return Took::message;
    }
    if (!convertOneInput(q)) break;
  }
  {
    std::lock_guard lock(q.mutex);
    // Quit comes after posted messages and input, so matching ones already waiting are delivered
    // first. It ignores both filters.
    if (q.quit) {
      m = Message{kNoWindow,      msg::quit, static_cast<WParam>(q.quitCode), 0, tickCount(),
                  r.input.cursor, 0};
      if (remove) q.quit = false;
      return Took::quit;
    }
  }
  // Paint messages are made on the spot from the update regions, so remove has no effect on them.
  // The same window is reported until beginPaint or validateRect empties its region.
  if (inRange(msg::paint, first, last)) {
    std::vector<Window> tops;
    {
      std::lock_guard lock(r.mutex);
      tops = r.topLevels;
    }
    for (Window t : tops) {
      if (Window p = findPaint(t, q, filter); p != kNoWindow) {
        m = Message{p, msg::paint, 0, 0, tickCount(), r.input.cursor, 0};
        return Took::message;
      }
    }
  }
  if (inRange(msg::timer, first, last)) {
    const std::uint64_t now = nowMs();
    if (TimerData* t = dueTimer(q, filter, now)) {
      m = Message{t->window,
                  msg::timer,
                  t->id,
                  reinterpret_cast<LParam>(t->proc),
                  static_cast<std::uint32_t>(now),
                  r.input.cursor,
                  0};
      // Counted from now, not from the missed time, so a late timer gives one message instead of a
      // burst: due at 1000 with interval 100 and taken at 1350, it is next due at 1450. The
      // minimum of 1 keeps an interval of 0 from being due again at once.
      if (remove) t->due = now + std::max(t->interval, 1u);
      return Took::message;
    }
  }
  return Took::nothing;
}

void noteTaken(ThreadQueue& q, const Message& m) {
  q.lastTime = m.time;
  q.lastPoint = m.point;
  // Handling it may draw: the display is brought up to date before a wait.
  registry().takenSinceFlush = true;
}

std::uint64_t nextTimerDue(ThreadQueue& q) {
  std::uint64_t due = UINT64_MAX;
  for (const auto& t : q.timers) due = std::min(due, t.due);
  return due;
}

// Waits until something may have arrived.
void waitForSomething(ThreadQueue& q) {
  std::uint64_t due = nextTimerDue(q);
  if (virtualClock() && due != UINT64_MAX) {
    // The virtual clock jumps to the next timer instead of waiting.
    const std::uint64_t now = nowMs();
    // After the jump the next take finds the timer due, without any real waiting.
    if (due > now) advanceVirtualClock(due - now);
    return;
  }
  // The caret blinks on the real clock only: the virtual one never jumps to it.
  if (!virtualClock()) due = std::min(due, nextCaretBlink(q));
  int timeout = -1;
  if (due != UINT64_MAX) {
    const std::uint64_t now = nowMs();
    // The cap of a minute keeps the value within int; getMessage just goes round again if the
    // timer is further off.
    timeout = due <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(due - now, 60000));
  } else if (virtualClock()) {
    timeout = 10000;
  }
  const bool display = registry().displayQueue == &q;
  // What was drawn is shown before a long wait, a frame after the last flush.
  const int flushIn = flushDueInMs();
  // The earlier deadline wins: with a timer in 500 ms and a flush due in 10, poll sleeps 10 ms and
  // the drawing is presented before the next round.
  const bool forFlush = flushIn >= 0 && (timeout < 0 || flushIn < timeout);
  if (forFlush) timeout = flushIn;
  // Events the backend has already read no longer make its descriptor readable, so poll could
  // sleep on them.
  if (display && backend().hasReadEvents()) timeout = 0;
  pollfd fds[2];
  int n = 0;
  if (q.wakeRead >= 0) fds[n++] = {q.wakeRead, POLLIN, 0};
  const int xfd = display ? backend().eventDescriptor() : -1;
  if (xfd >= 0) fds[n++] = {xfd, POLLIN, 0};
  const int ready = ::poll(fds, static_cast<nfds_t>(n), timeout);
  if (ready == 0 && forFlush) presentDirty();
  // With the virtual clock and no timer, time cannot move on by itself. Ten seconds without a wake
  // or event therefore end the program with a message instead of hanging a test.
  if (ready == 0 && virtualClock() && due == UINT64_MAX && !forFlush) {
    std::fprintf(stderr,
                 "pl::getMessage: waiting for ever (virtual clock, empty queue, no timers)\n");
    std::abort();
  }
}

bool runIdleHook(ThreadQueue& q) {
  if (!q.idleHook || q.inIdleHook) return false;
  q.inIdleHook = true;
  // The hook may replace itself through setIdleHook while it runs, so a copy is called. inIdleHook
  // stops a hook that pumps messages from starting itself again.
  auto hook = q.idleHook;
  hook();
  q.inIdleHook = false;
  return true;
}

}  // namespace

// Returns false only for quit, which is what ends a message loop; m is filled in then too, with
// the exit code in wparam.
bool getMessage(Message& m, Window filter, std::uint32_t first, std::uint32_t last) {
  ThreadQueue& q = myQueue();
  bool idleDone = false;
  for (;;) {
    const Took t = take(q, m, filter, first, last, true);
    if (t != Took::nothing) {
      noteTaken(q, m);
      return t == Took::message;
    }
    if (!idleDone) {
      idleDone = true;
      // The hook may have produced messages, so the queue is searched again before sleeping.
      // idleDone limits this to one run per call.
      if (runIdleHook(q)) continue;
    }
    waitForSomething(q);
  }
}

bool peekMessage(Message& m, Window filter, std::uint32_t first, std::uint32_t last, Peek how) {
  ThreadQueue& q = myQueue();
  const Took t = take(q, m, filter, first, last, how == Peek::remove);
  if (t == Took::nothing) return false;
  // A mere look leaves messageTime and messagePoint at the last message really taken.
  if (how == Peek::remove) noteTaken(q, m);
  return true;
}

void waitMessage() {
  ThreadQueue& q = myQueue();
  Message m;
  if (take(q, m, kNoWindow, 0, 0, false) != Took::nothing) return;
  if (runIdleHook(q) && take(q, m, kNoWindow, 0, 0, false) != Took::nothing) return;
  waitForSomething(q);
}

void setIdleHook(std::function<void()> hook) { myQueue().idleHook = std::move(hook); }

bool postMessage(Window w, std::uint32_t message, WParam wp, LParam lp) {
  auto& r = registry();
  if (w == kBroadcast) {
    // The list is copied because each recursive call takes the registry lock itself, and windows
    // may come or go meanwhile.
    std::vector<Window> tops;
    {
      std::lock_guard lock(r.mutex);
      tops = r.topLevels;
    }
    for (Window t : tops) postMessage(t, message, wp, lp);
    return true;
  }
  ThreadQueue* q = nullptr;
  {
    // The registry lock is released before the queue's is taken, so the two are not nested here.
    std::lock_guard lock(r.mutex);
    WindowData* d = find(w);
    if (!d) return false;
    q = d->queue;
  }
  {
    std::lock_guard lock(q->mutex);
    q->posted.push_back(Message{w, message, wp, lp, tickCount(), r.input.cursor, 0});
  }
  q->wake();
  return true;
}

void postThreadMessage(std::uint32_t message, WParam wp, LParam lp) {
  ThreadQueue& q = myQueue();
  {
    std::lock_guard lock(q.mutex);
    q.posted.push_back(
        Message{kNoWindow, message, wp, lp, tickCount(), registry().input.cursor, 0});
  }
  q.wake();
}

void postQuitMessage(int exitCode) {
  ThreadQueue& q = myQueue();
  {
    std::lock_guard lock(q.mutex);
    // Quit is a flag, not an entry in the list: a second call before delivery only replaces the
    // exit code.
    q.quit = true;
    q.quitCode = exitCode;
  }
  q.wake();
}

LResult sendMessage(Window w, std::uint32_t message, WParam wp, LParam lp) {
  auto& r = registry();
  if (w == kBroadcast) {
    std::vector<Window> tops;
    {
      std::lock_guard lock(r.mutex);
      tops = r.topLevels;
    }
    for (Window t : tops) sendMessage(t, message, wp, lp);
    return 0;
  }
  ThreadQueue* target = nullptr;
  {
    std::lock_guard lock(r.mutex);
    WindowData* d = find(w);
    if (!d) return 0;
    target = d->queue;
  }
  // Within one thread this is a plain call, so a sent message overtakes everything already posted.
  if (target->thread == std::this_thread::get_id()) return callProc(w, message, wp, lp);
  ThreadQueue& mine = myQueue();
  // The target queue holds only a pointer to this local, so the function must not return before
  // done is set.
  SentItem item;
  item.message = Message{w, message, wp, lp, tickCount(), r.input.cursor, 0};
  item.sender = &mine;
  {
    std::lock_guard lock(target->mutex);
    target->sent.push_back(&item);
  }
  target->wake();
  // Serving its own incoming sends while waiting lets two threads send to each other without
  // blocking for good.
  for (;;) {
    {
      std::lock_guard lock(target->mutex);
      if (item.done) return item.result;
    }
    // Sends to this thread are handled while it waits.
    handleIncomingSends(mine);
    std::unique_lock lock(mine.mutex);
    // The item's done is guarded by the target's mutex, not this one, so a wake can slip in
    // between the check and the wait. The 5 ms limit turns that into a short delay.
    mine.changed.wait_for(lock, std::chrono::milliseconds(5));
  }
}

bool inSendFromOtherThread() { return myQueue().sendDepthFromOther > 0; }

LResult dispatchMessage(const Message& m) {
  // A timer with a procedure goes straight to it and bypasses the window procedure.
  if (m.id == msg::timer && m.lparam != 0) {
    auto proc = reinterpret_cast<TimerProc>(m.lparam);
    proc(m.window, msg::timer, m.wparam, m.time);
    return 0;
  }
  if (!find(m.window)) return 0;
  return callProc(m.window, m.id, m.wparam, m.lparam);
}

bool translateMessage(const Message& m) {
  if ((m.id != msg::keyDown && m.id != msg::sysKeyDown) || m.character == 0) return false;
  const std::uint32_t id = m.id == msg::keyDown ? msg::character : msg::sysCharacter;
  ThreadQueue& q = myQueue();
  {
    std::lock_guard lock(q.mutex);
    // Posted messages are taken before input, so the character arrives ahead of the key's release
    // and of later keys still waiting as input.
    q.posted.push_back(Message{m.window, id, m.character, m.lparam, m.time, m.point, 0});
  }
  return true;
}

std::uint32_t messageTime() { return myQueue().lastTime; }
Point messagePoint() { return myQueue().lastPoint; }

std::uint32_t registerWindowMessage(std::string_view name) {
  if (name.empty()) return 0;
  auto& r = registry();
  // The table is keyed in lower case, so names differing only in case get one id here.
  const auto key = lowerCase(name);
  {
    std::lock_guard lock(r.mutex);
    auto it = r.registeredMessages.find(key);
    if (it != r.registeredMessages.end()) return it->second;
  }
  // With the bus open the id is the one every process of the user shares.
  const std::uint32_t shared = ipc::endpointOpen() ? ipc::sharedMessageId(name) : 0;
  // The lock is dropped during the bus call and taken again for the insertion; emplace keeps an
  // entry another thread may have added meanwhile.
  std::lock_guard lock(r.mutex);
  if (shared != 0) {
    r.registeredMessages.emplace(key, shared);
    return shared;
  }
  // Ids given out locally stop at 0xEFFF so they cannot collide with the shared ones from 0xF000;
  // after that the result is 0.
  if (r.nextRegistered >= msg::firstShared) return 0;
  const std::uint32_t id = r.nextRegistered++;
  r.registeredMessages.emplace(key, id);
  return id;
}

namespace detail {
LResult callProc(Window w, std::uint32_t message, WParam wp, LParam lp) {
  WindowProc p = nullptr;
  {
    // Only the lookup is locked; the procedure runs afterwards, free to post, send or look up
    // windows. A window already gone gives 0.
    std::lock_guard lock(registry().mutex);
    WindowData* d = find(w);
    if (!d) return 0;
    p = d->proc;
  }
  return p ? p(w, message, wp, lp) : 0;
}
}  // namespace detail

}  // namespace pl
