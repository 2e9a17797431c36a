// A wait for messages takes the events that the display connection already
// read (as Xlib reads them during a round trip, here while a window is sent)
// instead of blocking on the connection's descriptor, which shows nothing
// for them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/tests/window_fixture.h"
#include "platform/window/backend.h"

namespace {

using namespace wintest;

constexpr std::uint32_t kDisplayEvent = pl::msg::user + 7;
constexpr std::uintptr_t kFallbackTimer = 1;

// A display that reads one event while it is sent a window, and whose
// descriptor never becomes readable.
class ReadingDisplay final : public pl::detail::Backend {
 public:
  ReadingDisplay() {
    if (::pipe(quiet_) != 0) quiet_[0] = quiet_[1] = -1;
  }
  ~ReadingDisplay() override {
    for (int fd : quiet_)
      if (fd >= 0) ::close(fd);
  }
  std::string_view name() const override { return "reading"; }
  bool showsWindows() const override { return true; }
  pl::Size screenSize() override { return {1280, 1024}; }
  void present(pl::detail::WindowData&, const pl::Surface&, const std::vector<pl::Rect>&) override {
    if (target != pl::kNoWindow) read_ = true;
  }
  bool hasReadEvents() override { return read_; }
  void fetchEvents() override {
    if (!read_) return;
    read_ = false;
    pl::postMessage(target, kDisplayEvent, 0, 0);
    target = pl::kNoWindow;
  }
  int eventDescriptor() override { return quiet_[0]; }
  pl::Window target = pl::kNoWindow;  // where the read event goes

 private:
  bool read_ = false;
  int quiet_[2] = {-1, -1};
};

TEST(DisplayWait, EventsReadWhileAWindowIsSentAreTakenWithoutWaiting) {
  pl::test::reset();
  auto b = std::make_unique<ReadingDisplay>();
  ReadingDisplay* display = b.get();
  pl::detail::installBackend(std::move(b));
  WindowTest::registerLogging("Lent", 0);
  const pl::Window w = WindowTest::popup(0, 0, 64, 48, "Lent");
  // A wait that blocked on the descriptor would end only when this timer
  // is due.
  pl::setTimer(w, kFallbackTimer, 5000);
  pl::Message m;
  while (pl::peekMessage(m)) pl::dispatchMessage(m);
  pl::test::syncDisplay();

  // Something to send, once the flush intervals (and that of windows with
  // their own contexts) have passed, so that the wait's first look at the
  // queue sends it whole and the display reads the event then.
  const pl::Hdc dc = pl::getDC(w);
  const pl::Hbrush brush = pl::createSolidBrush(pl::rgb(0, 200, 0));
  pl::fillRect(dc, {0, 0, 8, 8}, brush);
  pl::deleteObject(brush);
  pl::releaseDC(w, dc);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  display->target = w;
  ASSERT_TRUE(pl::getMessage(m));
  EXPECT_EQ(m.id, kDisplayEvent);
  EXPECT_FALSE(pl::peekMessage(m, w, pl::msg::timer, pl::msg::timer, pl::Peek::keep))
      << "the wait lasted until the timer";
  pl::killTimer(w, kFallbackTimer);
  pl::test::reset();
}

}  // namespace
