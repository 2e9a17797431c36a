// Message order, re-entrant sends, modal loops, quit and the idle hook.
#include <algorithm>
#include <thread>

#include "platform/tests/window_fixture.h"
#include "platform/window/test_timers.h"
#include "platform/window/message_box.h"

using namespace wintest;
namespace msg = pl::msg;

namespace {

// Checks the order in which the queue hands out messages and what runs nested inside sends, modal
// loops and blocking gets. Many tests first pump away a new window's initial paint, so that only
// what they queue themselves is left, and then read the log or take messages one by one. Time is
// virtual: advanceClock() or a waiting get moves it, except in the test with a second thread,
// which turns the virtual clock off. Some window procedures pass handles and results through
// globals, which a test must set before it posts the message that uses them.
class QueueTest : public WindowTest {};

TEST_F(QueueTest, PostedBeforeInputThenPaintThenTimers) {
  const pl::Window w = topLevel(100, 100, 200, 100);
  pump();  // the first paint
  log().clear();
  pl::setTimer(w, 7, 10);
  pl::test::click(w, {5, 5});
  pl::postMessage(w, msg::user, 1, 0);
  pl::invalidateRect(w, nullptr, false);
  // Two periods of the 10 ms timer pass, yet one timer message is expected. The calls above are
  // made in a different order from the one wanted, so the result shows that the kind of message
  // decides: posted, input, paint, timer.
  pl::test::advanceClock(25);
  pump();
  const std::vector<std::uint32_t> want{msg::user,   msg::mouseMove, msg::leftDown,
                                        msg::leftUp, msg::paint,     msg::timer};
  EXPECT_EQ(ids(w), want);
}

TEST_F(QueueTest, TimerThatFellBehindGivesOneMessage) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pump();
  log().clear();
  pl::setTimer(w, 3, 10);
  // Ten periods go by without a pump and collapse into a single message.
  pl::test::advanceClock(100);
  pump();
  EXPECT_EQ(ids(w), std::vector<std::uint32_t>{msg::timer});
  EXPECT_EQ(log().back().wparam, 3u);
}

TEST_F(QueueTest, PaintOnlyForShownWindowsAndStaysUntilValidated) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pl::Message m;
  // A newly shown window is due for a paint without any call to invalidateRect().
  ASSERT_TRUE(pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove));
  EXPECT_EQ(m.id, msg::paint);
  // Taking a paint does not remove it: only validation does.
  ASSERT_TRUE(pl::peekMessage(m));
  EXPECT_EQ(m.id, msg::paint);
  // A null rectangle validates the whole window, so no paint is left to report.
  pl::validateRect(w, nullptr);
  EXPECT_FALSE(pl::peekMessage(m));
  pl::showWindow(w, pl::sw::hide);
  pl::invalidateRect(w, nullptr, true);
  // An invalid but hidden window yields no paint; one becomes available only once the window is
  // shown.
  EXPECT_FALSE(pl::peekMessage(m));
  pl::showWindow(w, pl::sw::normal);
  ASSERT_TRUE(pl::peekMessage(m));
  EXPECT_EQ(m.id, msg::paint);
}

TEST_F(QueueTest, PeekWithoutRemovalLeavesTheMessage) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pump();
  pl::postMessage(w, msg::user + 5, 9, 0);
  pl::Message m;
  // Keep leaves the message queued, so the next peek sees the same one; that peek removes it and
  // the third finds nothing.
  ASSERT_TRUE(pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep));
  EXPECT_EQ(m.id, msg::user + 5);
  ASSERT_TRUE(pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove));
  EXPECT_EQ(m.id, msg::user + 5);
  EXPECT_FALSE(pl::peekMessage(m));
}

TEST_F(QueueTest, FilterTakesOnlyTheRange) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pump();
  pl::postMessage(w, msg::user, 0, 0);
  pl::postMessage(w, msg::user + 1, 0, 0);
  pl::Message m;
  // Both ends of the range are included. The earlier message is passed over, not dropped, and the
  // unfiltered peek below still finds it.
  ASSERT_TRUE(pl::peekMessage(m, pl::kNoWindow, msg::user + 1, msg::user + 1));
  EXPECT_EQ(m.id, msg::user + 1);
  ASSERT_TRUE(pl::peekMessage(m));
  EXPECT_EQ(m.id, msg::user);
}

// A send from inside a procedure runs the target at once, nested.
std::vector<int> g_trace;
// Target of the nested send; it must be a live window before msg::user is dispatched.
pl::Window g_other;
// The trace records nesting: msg::user pushes 1 and sends to g_other, which pushes 2 and sends to
// itself, pushing 2 again. The inner call returns 41, which is ignored, and the outer one returns
// 40, which the first procedure pushes last.
pl::LResult nestingProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == msg::user) {
    g_trace.push_back(1);
    const pl::LResult r = pl::sendMessage(g_other, msg::user + 1, 0, 0);
    g_trace.push_back(static_cast<int>(r));
    return 0;
  }
  if (m == msg::user + 1) {
    g_trace.push_back(2);
    // Only the call with wp 0 sends again, with wp 1, so the recursion stops after one level.
    if (wp == 0) pl::sendMessage(w, msg::user + 1, 1, 0);  // and into itself again
    return 40 + static_cast<int>(wp);
  }
  return pl::defaultWindowProc(w, m, wp, lp);
}

TEST_F(QueueTest, SendFromInsideAProcedureIsReentrant) {
  pl::WindowClass wc;
  wc.name = "Nesting";
  wc.proc = nestingProc;
  ASSERT_TRUE(pl::registerClass(wc));
  const pl::Window a = topLevel(0, 0, 40, 40, "Nesting");
  g_other = topLevel(50, 0, 40, 40, "Nesting");
  g_trace.clear();
  pl::postMessage(a, msg::user, 0, 0);
  pump();
  EXPECT_EQ(g_trace, (std::vector<int>{1, 2, 2, 40}));
}

// A command that opens a message box: the other window's timer and paint
// keep running inside the box's loop.
pl::Window g_ticker;
// Counts timer messages of g_ticker alone; the test resets it before starting the timer.
int g_ticks = 0;
int g_answer = 0;
// The command case does not return until the box is answered, so any timer or paint in the
// meantime reaches this procedure re-entrantly.
pl::LResult commandProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == msg::command) {
    g_answer = pl::messageBox(w, "Go on?", "Question",
                              pl::mb::yesNo | pl::mb::iconQuestion | pl::mb::taskModal);
    return 0;
  }
  if (m == msg::timer && w == g_ticker) ++g_ticks;
  return loggingProc(w, m, wp, lp);
}

TEST_F(QueueTest, ModalLoopKeepsOtherTimersAndPaintsRunning) {
  pl::WindowClass wc;
  wc.name = "Commands";
  wc.proc = commandProc;
  ASSERT_TRUE(pl::registerClass(wc));
  const pl::Window main = topLevel(0, 0, 100, 100, "Commands");
  g_ticker = topLevel(200, 0, 100, 100, "Commands");
  pump();
  log().clear();
  g_ticks = 0;
  pl::setTimer(g_ticker, 1, 10);
  pl::invalidateRect(g_ticker, nullptr, true);
  // Arranged before the command is posted, because the box blocks as soon as it opens. Answering
  // after 55 ms leaves room for ticks at 10, 20, 30, 40 and 50 ms, hence the five expected.
  pl::test::answerMessageBox(pl::id::no, 55);
  pl::postMessage(main, msg::command, 100, 0);
  pl::Message m;
  ASSERT_TRUE(pl::getMessage(m));
  // Just one message is dispatched by hand, so the ticks and the paint found below can only have
  // come from the box's own loop.
  pl::dispatchMessage(m);
  EXPECT_EQ(g_answer, pl::id::no);
  EXPECT_EQ(g_ticks, 5);
  const auto got = ids(g_ticker);
  EXPECT_NE(std::find(got.begin(), got.end(), msg::paint), got.end());
  const auto shown = pl::test::shownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Go on?");
  EXPECT_EQ(shown[0].caption, "Question");
  EXPECT_EQ(shown[0].answer, pl::id::no);
  // Every window of the thread took no input while the box was up, and
  // does again afterwards.
  EXPECT_TRUE(pl::isEnabled(main));
  EXPECT_TRUE(pl::isEnabled(g_ticker));
}

TEST_F(QueueTest, QuitComesAfterPostedMessages) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pump();
  pl::postMessage(w, msg::user, 0, 0);
  pl::postQuitMessage(3);
  pl::Message m;
  ASSERT_TRUE(pl::getMessage(m));
  EXPECT_EQ(m.id, msg::user);
  // getMessage() returns false for quit but still fills in m, with the exit code in wparam.
  EXPECT_FALSE(pl::getMessage(m));
  EXPECT_EQ(m.id, msg::quit);
  EXPECT_EQ(m.wparam, 3u);
}

TEST_F(QueueTest, BlockingGetRunsTheIdleHookOnceBeforeWaiting) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pump();
  int idle = 0;
  // The hook posts a message itself, which gives the blocked get something to return.
  pl::setIdleHook([&] {
    ++idle;
    pl::postMessage(w, msg::user + 2, 0, 0);
  });
  pl::Message m;
  ASSERT_TRUE(pl::getMessage(m));
  EXPECT_EQ(m.id, msg::user + 2);
  EXPECT_EQ(idle, 1);
  // With something queued the hook does not run.
  pl::postMessage(w, msg::user, 0, 0);
  ASSERT_TRUE(pl::getMessage(m));
  EXPECT_EQ(idle, 1);
}

TEST_F(QueueTest, PendingTimersListEachTimerWithTheTimeLeft) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pump();
  pl::setTimer(w, 4, 100);
  // A timer without a window is known by the id that setTimer() returns, which is needed to
  // recognise it in the list.
  const std::uintptr_t thread = pl::setTimer(
      pl::kNoWindow, 0, 30, [](pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) {});
  // No pump follows, so the overdue timer stays listed. The first has 100 - 40 = 60 ms left; the
  // second was due 10 ms ago and reads 0, not a wrapped unsigned number.
  pl::test::advanceClock(40);
  auto timers = pl::test::pendingTimers();
  ASSERT_EQ(timers.size(), 2u);
  EXPECT_EQ(timers[0].window, w);
  EXPECT_EQ(timers[0].id, 4u);
  EXPECT_EQ(timers[0].dueInMs, 60u);
  EXPECT_EQ(timers[1].window, pl::kNoWindow);
  EXPECT_EQ(timers[1].id, thread);
  EXPECT_EQ(timers[1].dueInMs, 0u);  // overdue counts as due now
  pl::killTimer(w, 4);
  timers = pl::test::pendingTimers();
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers[0].id, thread);
}

TEST_F(QueueTest, BlockingGetWaitsForTheNextTimer) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pump();
  const auto start = pl::tickCount();
  pl::setTimer(w, 1, 250);
  pl::Message m;
  // Nothing else is queued, so the get can return only after the clock has reached the timer's due
  // time.
  ASSERT_TRUE(pl::getMessage(m));
  EXPECT_EQ(m.id, msg::timer);
  EXPECT_GE(pl::tickCount() - start, 250u);
}

pl::LResult doublingProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == msg::user) return static_cast<pl::LResult>(wp * 2);
  return pl::defaultWindowProc(w, m, wp, lp);
}

TEST_F(QueueTest, SendFromAnotherThreadWaitsForTheOwner) {
  pl::test::useVirtualClock(false);
  pl::WindowClass wc;
  wc.name = "Doubling";
  wc.proc = doublingProc;
  ASSERT_TRUE(pl::registerClass(wc));
  const pl::Window w = topLevel(0, 0, 50, 50, "Doubling");
  pump();
  pl::LResult result = 0;
  // The send blocks until the owner has run doublingProc, so the post happens only after result
  // has been written.
  std::thread other([&] {
    result = pl::sendMessage(w, msg::user, 21, 0);
    pl::postMessage(w, msg::user + 9, 0, 0);
  });
  pl::Message m;
  // If waiting did not serve sends, the other thread would never reach its post and both would
  // wait for ever.
  ASSERT_TRUE(pl::getMessage(m));  // handles the send while it waits
  // Joining before result is read orders the other thread's write before the check.
  other.join();
  EXPECT_EQ(m.id, msg::user + 9);
  EXPECT_EQ(result, 42);
}

TEST_F(QueueTest, RegisteredNamesShareOneId) {
  const auto a = pl::registerWindowMessage("Some Program Message");
  EXPECT_GE(a, msg::firstRegistered);
  // Names are matched without regard to case.
  EXPECT_EQ(pl::registerWindowMessage("some program message"), a);
  EXPECT_NE(pl::registerWindowMessage("Another"), a);
  EXPECT_EQ(pl::registerWindowMessage(""), 0u);
}

TEST_F(QueueTest, MessagesOfDestroyedWindowsDispatchToNothing) {
  const pl::Window w = topLevel(0, 0, 50, 50);
  pump();
  pl::postMessage(w, msg::user, 0, 0);
  pl::setTimer(w, 1, 5);
  pl::destroyWindow(w);
  // Cleared after the destruction, so that only a dispatch to the dead window could fill the log.
  log().clear();
  pl::Message m;
  // The posted message outlives its window in the queue; dispatching it calls no procedure and
  // gives 0.
  ASSERT_TRUE(pl::peekMessage(m));
  EXPECT_EQ(pl::dispatchMessage(m), 0);
  EXPECT_TRUE(log().empty());
  pl::test::advanceClock(20);
  EXPECT_FALSE(pl::peekMessage(m));  // its timer went with it
}

}  // namespace
