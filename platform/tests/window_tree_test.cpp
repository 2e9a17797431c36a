// Classes, the window tree, geometry, painting, the clipboard, dropped files
// and pixels of windows.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/tests/window_fixture.h"
#include "platform/window/clipboard.h"
#include "platform/window/metrics.h"
#include "platform/window/resources.h"

using namespace wintest;
namespace msg = pl::msg;

namespace {

// Makes real windows, acts on them through the window layer's calls and compares the messages,
// update areas, rectangles or pixels that result. Where messages count, a test clears the shared
// log just before the act, so that what creation and earlier calls logged stays out of the
// comparison. Invalidating only marks an area and the painting waits for the pump. Tests of update
// areas therefore pump first to use up the initial paint, then read the area before pumping again.
class TreeTest : public WindowTest {};

// A class that takes over another class's procedure: it handles msg::user
// and hands everything else to the procedure it took.
pl::WindowProc g_base = nullptr;
pl::LResult takeoverProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == msg::user) return 77;
  // The call passes on the same window handle, so what the taken procedure logs is filed under the
  // window of the new class.
  return pl::callWindowProc(g_base, w, m, wp, lp);
}

TEST_F(TreeTest, ClassTakesOverAnotherClassesProcedure) {
  auto base = pl::classInfo("logged");  // names are case-insensitive
  ASSERT_TRUE(base);
  // This must be set before a window of the new class exists, because takeoverProc hands on its
  // messages through it.
  g_base = base->proc;
  // Copying the whole class keeps its other settings; only the name and the procedure differ.
  pl::WindowClass wc = *base;
  wc.name = "TakenOver";
  wc.proc = takeoverProc;
  ASSERT_TRUE(pl::registerClass(wc));
  // A second registration under a name already in use is refused.
  EXPECT_FALSE(pl::registerClass(wc));
  const pl::Window w = topLevel(0, 0, 50, 50, "TakenOver");
  log().clear();
  EXPECT_EQ(pl::sendMessage(w, msg::user, 0, 0), 77);
  pl::sendMessage(w, msg::user + 1, 0, 0);
  // Only the second message is in the log: msg::user was answered with 77 before the logging
  // procedure could see it.
  EXPECT_EQ(ids(w), std::vector<std::uint32_t>{msg::user + 1});
  EXPECT_FALSE(pl::unregisterClass("TakenOver"));  // a window still has it
  pl::destroyWindow(w);
  EXPECT_TRUE(pl::unregisterClass("TakenOver"));
}

TEST_F(TreeTest, DestroyGoesToParentThenChildren) {
  const pl::Window w = topLevel(0, 0, 100, 100);
  const pl::Window c1 = child(w, 0, 0, 10, 10, 1);
  const pl::Window c2 = child(c1, 0, 0, 5, 5, 2);
  // A popup given a parent is owned by it rather than being its child, which ownerOf confirms
  // below.
  const pl::Window owned = [&] {
    pl::CreateParams p;
    p.className = "Logged";
    p.style = pl::ws::popup | pl::ws::visible;
    p.parent = w;
    p.x = 10;
    p.y = 10;
    p.width = 20;
    p.height = 20;
    return pl::createWindow(p);
  }();
  EXPECT_EQ(pl::ownerOf(owned), w);
  EXPECT_EQ(pl::childWithId(w, 1), c1);
  EXPECT_EQ(pl::topLevelOf(c2), w);
  log().clear();
  EXPECT_TRUE(pl::destroyWindow(w));
  std::vector<pl::Window> destroyed;
  for (const auto& l : log())
    if (l.id == msg::destroy) destroyed.push_back(l.window);
  // The owned popup goes first, then the window itself, then its descendants from the top down, so
  // c1 hears of its end before its own child c2.
  EXPECT_EQ(destroyed, (std::vector<pl::Window>{owned, w, c1, c2}));
  for (pl::Window x : {w, c1, c2, owned}) EXPECT_FALSE(pl::isWindow(x));
  // The handle is dead by now, so destroying it again reports failure and does nothing else here.
  EXPECT_FALSE(pl::destroyWindow(w));
}

// The insets are taken off an outer rectangle of 10,20 to 210,120. With overlappedWindow the frame
// is 4 wide and the caption adds 19 at the top, so the client area runs from 14,43 to 206,116.
TEST_F(TreeTest, FrameMetricsAndClientRectangles) {
  struct Case {
    std::uint32_t style;
    int inset;  // left, right, bottom
    int top;
  } cases[] = {
      {pl::ws::popup, 0, 0},
      {pl::ws::popup | pl::ws::border, 1, 1},
      {pl::ws::popup | pl::ws::caption, 3, 3 + 19},
      {pl::ws::overlappedWindow, 4, 4 + 19},
  };
  for (const auto& k : cases) {
    pl::CreateParams p;
    p.className = "Logged";
    p.style = k.style;
    p.x = 10;
    p.y = 20;
    p.width = 200;
    p.height = 100;
    const pl::Window w = pl::createWindow(p);
    EXPECT_EQ(pl::clientRectOnScreen(w),
              (pl::Rect{10 + k.inset, 20 + k.top, 210 - k.inset, 120 - k.inset}));
    const pl::Rect c = pl::clientRectOnScreen(w);
    // The way back: growing the client rectangle by the same style's frame must give the outer
    // rectangle again.
    EXPECT_EQ(pl::adjustWindowRect(c, k.style, false), (pl::Rect{10, 20, 210, 120}));
    // The surface is as wide as the client area, not as the whole window.
    EXPECT_EQ(pl::windowSurface(w)->width(), c.width());
    pl::destroyWindow(w);
  }
}

TEST_F(TreeTest, MoveAndSizeTellTheWindowAndInvalidateWhatIsNew) {
  const pl::Window w = topLevel(0, 0, 100, 50, "Logged", pl::ws::popup | pl::ws::visible);
  // Without this the area still waiting from creation would mix with the strip that the move
  // uncovers.
  pump();
  log().clear();
  pl::moveWindow(w, 10, 10, 150, 50);
  const Logged* size = nullptr;
  for (const auto& l : log())
    if (l.id == msg::size) size = &l;
  ASSERT_NE(size, nullptr);
  // The low word of lparam carries the new client width and the high word the height.
  EXPECT_EQ(pl::loWord(static_cast<std::uintptr_t>(size->lparam)), 150);
  EXPECT_EQ(pl::hiWord(static_cast<std::uintptr_t>(size->lparam)), 50);
  pl::Rect r;
  ASSERT_TRUE(pl::updateRect(w, r));
  // Growing from 100 to 150 wide invalidates only the new strip at the right, from x 100 to 150;
  // the old pixels are kept.
  EXPECT_EQ(r, (pl::Rect{100, 0, 150, 50}));
  // A class that redraws on width changes gets all of it.
  pl::WindowClass wc;
  wc.name = "Redraw";
  wc.proc = loggingProc;
  wc.style = pl::cs::horizontalRedraw;
  ASSERT_TRUE(pl::registerClass(wc));
  const pl::Window v = topLevel(0, 0, 100, 50, "Redraw", pl::ws::popup | pl::ws::visible);
  pump();
  pl::moveWindow(v, 0, 0, 120, 50);
  ASSERT_TRUE(pl::updateRect(v, r));
  EXPECT_EQ(r, (pl::Rect{0, 0, 120, 50}));
}

TEST_F(TreeTest, BeginPaintErasesWithTheClassBackground) {
  const pl::Window w = topLevel(0, 0, 20, 10, "Logged", pl::ws::popup | pl::ws::visible);
  pump();
  // The colour is written straight to the surface, past any paint, so a pixel that still has it
  // was not erased.
  pl::windowSurface(w)->fill(0x123456);
  const pl::Rect part{2, 2, 5, 5};
  pl::invalidateRect(w, &part, true);
  log().clear();
  pump();
  EXPECT_EQ(ids(w), std::vector<std::uint32_t>{msg::paint});
  const pl::Surface s = pl::test::windowPixels(w);
  // Pixel 3,3 lies inside the invalid part, 2 to 5, and turns white; pixel 6,6 lies outside and
  // keeps its colour.
  EXPECT_EQ(s.pixel(3, 3), 0xFFFFFFu);
  EXPECT_EQ(s.pixel(6, 6), 0x123456u);
  // Without erasing the pixels stay.
  pl::windowSurface(w)->fill(0x123456);
  // A null rectangle stands for the whole client area.
  pl::invalidateRect(w, nullptr, false);
  pump();
  EXPECT_EQ(pl::test::windowPixels(w).pixel(3, 3), 0x123456u);
}

TEST_F(TreeTest, ValidatingPartOfTheUpdateArea) {
  const pl::Window w = topLevel(0, 0, 100, 100, "Logged", pl::ws::popup | pl::ws::visible);
  pump();
  const pl::Rect a{0, 0, 100, 100}, top{0, 0, 100, 40};
  pl::invalidateRect(w, &a, false);
  pl::validateRect(w, &top);
  pl::Rect r;
  ASSERT_TRUE(pl::updateRect(w, r));
  // Taking the top 40 rows out of the 100 by 100 area leaves one rectangle, rows 40 to 100.
  EXPECT_EQ(r, (pl::Rect{0, 40, 100, 100}));
  pl::validateRect(w, &a);
  EXPECT_FALSE(pl::updateRect(w, r));
}

TEST_F(TreeTest, WindowPixelsShowChildrenInZOrder) {
  const pl::Window w = topLevel(0, 0, 40, 40, "Logged", pl::ws::popup | pl::ws::visible);
  const pl::Window a = child(w, 5, 5, 10, 10, 1);
  const pl::Window b = child(w, 10, 10, 10, 10, 2);  // created later: on top
  // Pending paints are done before the fills, or a later one could erase the colours.
  pump();
  pl::windowSurface(w)->fill(0x000001);
  pl::windowSurface(a)->fill(0x0000AA);
  pl::windowSurface(b)->fill(0x00BB00);
  pl::Surface s = pl::test::windowPixels(w);
  EXPECT_EQ(s.pixel(0, 0), 0x000001u);
  EXPECT_EQ(s.pixel(6, 6), 0x0000AAu);
  // The children overlap from 10 to 15 both ways, so 12,12 belongs to whichever is on top, while
  // 6,6 is covered by a alone.
  EXPECT_EQ(s.pixel(12, 12), 0x00BB00u);
  pl::bringToTop(a);
  EXPECT_EQ(pl::test::windowPixels(w).pixel(12, 12), 0x0000AAu);
  pl::showWindow(a, pl::sw::hide);
  EXPECT_EQ(pl::test::windowPixels(w).pixel(6, 6), 0x000001u);

  const auto dir = std::filesystem::temp_directory_path() /
                   ("yv-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "w.png";
  ASSERT_TRUE(pl::test::writeWindowPng(w, file.string()));
  std::ifstream in(file, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file starts with one non-text byte, followed by these three letters.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::filesystem::remove_all(dir);
}

TEST_F(TreeTest, PlacementRemembersTheNormalRectangle) {
  const pl::Window w = topLevel(10, 10, 100, 100);
  const pl::Rect normal = pl::windowRect(w);
  pl::showWindow(w, pl::sw::maximized);
  EXPECT_TRUE(pl::isMaximized(w));
  EXPECT_EQ(pl::windowRect(w).width(), pl::systemMetric(pl::Metric::screenWidth));
  const pl::WindowPlacement p = pl::placementOf(w);
  EXPECT_EQ(p.show, pl::sw::maximized);
  // While maximized, the placement still holds the rectangle from before, and restore goes back to
  // it.
  EXPECT_EQ(p.normal, normal);
  pl::showWindow(w, pl::sw::restore);
  EXPECT_EQ(pl::windowRect(w), normal);
  EXPECT_TRUE(pl::setWindowText(w, "Title"));
  EXPECT_EQ(pl::windowText(w), "Title");
}

TEST_F(TreeTest, ClipboardOpenedByOneWindowAtATime) {
  const pl::Window a = topLevel(0, 0, 50, 50);
  const pl::Window b = topLevel(60, 0, 50, 50);
  EXPECT_FALSE(pl::setClipboardText("x"));  // not open
  ASSERT_TRUE(pl::openClipboard(a));
  EXPECT_FALSE(pl::openClipboard(b));
  EXPECT_TRUE(pl::emptyClipboard());
  EXPECT_TRUE(pl::setClipboardText("hello"));
  // Text and bitmap are put in during the same opening, so the second does not replace the first.
  pl::Surface bmp(3, 2, 0x010203);
  EXPECT_TRUE(pl::setClipboardBitmap(bmp));
  EXPECT_TRUE(pl::closeClipboard());
  EXPECT_TRUE(pl::clipboardHas(pl::cf::text));
  // Closing ends the access but not the ownership: a stays the owner.
  EXPECT_EQ(pl::clipboardOwner(), a);
  ASSERT_TRUE(pl::openClipboard(b));
  EXPECT_EQ(pl::clipboardText().value_or(""), "hello");
  auto got = pl::clipboardBitmap();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->width(), 3);
  EXPECT_EQ(got->pixel(2, 1), 0x010203u);
  EXPECT_TRUE(pl::emptyClipboard());
  EXPECT_FALSE(pl::clipboardHas(pl::cf::bitmap));
  pl::closeClipboard();
}

// The files are dropped on the child, which never asked for them, and the message arrives at its
// parent, which did.
TEST_F(TreeTest, DroppedFilesGoToTheWindowThatAcceptsThem) {
  const pl::Window w = topLevel(0, 0, 100, 100);
  const pl::Window c = child(w, 0, 0, 50, 50);
  pl::acceptFiles(w, true);
  pump();
  log().clear();
  pl::test::dropFiles(c, {"/tmp/a.dwg", "/tmp/b.dwg"}, {10, 12});
  pump();
  const Logged* drop = nullptr;
  for (const auto& l : log())
    if (l.id == msg::dropFiles) drop = &l;
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->window, w);
  EXPECT_EQ(pl::dropFileCount(drop->wparam), 2);
  EXPECT_EQ(pl::dropFileName(drop->wparam, 1), "/tmp/b.dwg");
  // Indexes count from 0, so with two files index 2 is past the end and yields an empty name.
  EXPECT_EQ(pl::dropFileName(drop->wparam, 2), "");
  EXPECT_EQ(pl::dropPoint(drop->wparam), (pl::Point{10, 12}));
  pl::finishDrop(drop->wparam);
  // The message's wparam is the handle of the drop; once finished, it reports no files.
  EXPECT_EQ(pl::dropFileCount(drop->wparam), 0);
}

TEST_F(TreeTest, StringAndBitmapResources) {
  pl::registerStringResource(709, "Import a DWG file");
  EXPECT_EQ(pl::loadString(709).value_or(""), "Import a DWG file");
  EXPECT_FALSE(pl::loadString(708));
  pl::registerBitmapResource("close", pl::Surface(4, 4, 0xFF0000));
  pl::registerBitmapResource(4000, pl::Surface(2, 2, 0x00FF00));
  // Names are matched without regard to case, and bitmaps can also be registered and found by
  // number.
  ASSERT_TRUE(pl::loadBitmap("CLOSE"));
  EXPECT_EQ(pl::loadBitmap("close")->pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(pl::loadBitmap(4000)->width(), 2);
  EXPECT_EQ(pl::loadBitmap("missing"), nullptr);
}

}  // namespace
