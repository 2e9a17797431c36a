// Device contexts of windows: kept for the window's life, clipped to the
// update region while painting, and drawing in XOR twice restores the pixels.
#include "platform/gdi/gdi.h"
#include "platform/tests/window_fixture.h"

using namespace wintest;

namespace {

// The extra classes are registered after the base SetUp, because that resets the window system and
// would drop them.
class WindowDcTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    registerLogging("OwnDc", pl::cs::ownDC);
    registerLogging("ClassDc", pl::cs::classDC);
  }
};

TEST_F(WindowDcTest, OwnContextKeepsItsObjectsForTheWindowsLife) {
  const pl::Window w = topLevel(0, 0, 40, 40, "OwnDc", pl::ws::popup | pl::ws::visible);
  const pl::Hdc dc = pl::getDC(w);
  ASSERT_NE(dc, 0u);
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 1, pl::rgb(255, 0, 0));
  pl::selectObject(dc, pen);
  pl::setRop2(dc, pl::Rop2::XorPen);
  // Releasing an own context succeeds but discards nothing: the pen and the XOR mode are found
  // again below.
  EXPECT_TRUE(pl::releaseDC(w, dc));
  pump();                           // a paint in between
  pl::moveWindow(w, 0, 0, 60, 60);  // and a resize
  const pl::Hdc again = pl::getDC(w);
  EXPECT_EQ(again, dc);
  EXPECT_EQ(pl::currentObject(again, pl::ObjectKind::Pen), pen);
  EXPECT_EQ(pl::rop2(again), pl::Rop2::XorPen);
  // It draws on the resized surface.
  pl::setRop2(again, pl::Rop2::CopyPen);
  // Pixel 55, 55 lies outside the first 40 x 40 surface, so it can only appear if the context
  // follows the window to its new surface.
  pl::setPixel(again, 55, 55, pl::rgb(0, 0, 255));
  EXPECT_EQ(pl::test::windowPixels(w).pixel(55, 55), 0x0000FFu);
}

TEST_F(WindowDcTest, CommonContextsAreFreshAndReleased) {
  const pl::Window w = topLevel(0, 0, 40, 40, "Logged", pl::ws::popup | pl::ws::visible);
  const pl::Hdc a = pl::getDC(w);
  pl::setRop2(a, pl::Rop2::XorPen);
  EXPECT_TRUE(pl::releaseDC(w, a));
  // The handle itself is gone after the release, which is why the second release of b below fails.
  EXPECT_FALSE(pl::isDc(a));
  const pl::Hdc b = pl::getDC(w);
  // The XOR mode set on the first context must not carry over to the next one.
  EXPECT_EQ(pl::rop2(b), pl::Rop2::CopyPen);
  EXPECT_TRUE(pl::releaseDC(w, b));
  EXPECT_FALSE(pl::releaseDC(w, b));
}

TEST_F(WindowDcTest, ClassContextIsSharedByTheClassesWindows) {
  const pl::Window a = topLevel(0, 0, 10, 10, "ClassDc", pl::ws::popup | pl::ws::visible);
  const pl::Window b = topLevel(20, 0, 10, 10, "ClassDc", pl::ws::popup | pl::ws::visible);
  const pl::Hdc da = pl::getDC(a);
  pl::setPixel(da, 1, 1, pl::rgb(0, 255, 0));
  // Same handle, but asking for it on behalf of b points it at b's surface; what was drawn through
  // it before stays in a.
  const pl::Hdc db = pl::getDC(b);
  EXPECT_EQ(da, db);
  pl::setPixel(db, 2, 2, pl::rgb(0, 255, 0));
  EXPECT_EQ(pl::test::windowPixels(a).pixel(1, 1), 0x00FF00u);
  EXPECT_EQ(pl::test::windowPixels(b).pixel(2, 2), 0x00FF00u);
  EXPECT_NE(pl::test::windowPixels(a).pixel(2, 2), 0x00FF00u);
}

// Fills the whole client area in red while painting.
pl::LResult fillingProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  // The fill ignores the update region on purpose, so that only the clipping of the paint context
  // can limit what turns red.
  if (m == pl::msg::paint) {
    pl::PaintInfo p = pl::beginPaint(w);
    const pl::Hbrush red = pl::createSolidBrush(pl::rgb(255, 0, 0));
    pl::fillRect(p.dc, pl::clientRect(w), red);
    pl::deleteObject(red);
    pl::endPaint(w, p);
    return 0;
  }
  return pl::defaultWindowProc(w, m, wp, lp);
}

TEST_F(WindowDcTest, PaintingIsClippedToTheUpdateRegion) {
  pl::WindowClass wc;
  wc.name = "Filling";
  wc.proc = fillingProc;
  wc.style = pl::cs::ownDC;
  ASSERT_TRUE(pl::registerClass(wc));
  const pl::Window w = topLevel(0, 0, 30, 30, "Filling", pl::ws::popup | pl::ws::visible);
  // Gets the first full paint out of the way; otherwise the whole window would still be due and
  // the two small rectangles would not limit anything.
  pump();
  // Wipes the red of that first paint straight on the surface, without invalidating, so any red
  // found later comes from the second paint.
  pl::windowSurface(w)->fill(0);
  // The box around both runs from 0, 0 to 25, 25 and holds 12, 12, which neither rectangle covers.
  const pl::Rect a{0, 0, 5, 5}, b{20, 20, 25, 25};
  pl::invalidateRect(w, &a, false);
  pl::invalidateRect(w, &b, false);
  pump();
  const pl::Surface s = pl::test::windowPixels(w);
  EXPECT_EQ(s.pixel(2, 2), 0xFF0000u);
  EXPECT_EQ(s.pixel(22, 22), 0xFF0000u);
  EXPECT_EQ(s.pixel(12, 12), 0u);  // inside the bounding box, outside the region
  // Outside painting the own context draws everywhere again.
  const pl::Hdc dc = pl::getDC(w);
  // The own context outlives the paint, so a clip left on it would swallow this pixel.
  pl::setPixel(dc, 12, 12, pl::rgb(1, 2, 3));
  EXPECT_EQ(pl::test::windowPixels(w).pixel(12, 12), 0x010203u);
}

TEST_F(WindowDcTest, XorLineTwiceRestoresTheWindow) {
  const pl::Window w = topLevel(0, 0, 64, 48, "OwnDc", pl::ws::popup | pl::ws::visible);
  pump();
  // A varied pattern, where pixel 1, 1 is 4099 + 31 = 4130, shows that each pixel gets its own
  // value back; on a plain window a line painted over in the background colour would pass as well.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      pl::windowSurface(w)->setPixel(x, y, static_cast<pl::Pixel>(x * 4099 + y * 31));
  const pl::Surface before = pl::test::windowPixels(w);
  const pl::Hdc dc = pl::getDC(w);
  pl::setRop2(dc, pl::Rop2::XorPen);
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 1, pl::rgb(255, 255, 255));
  pl::selectObject(dc, pen);
  for (int pass = 0; pass < 2; ++pass) {
    // lineTo leaves the position at the line's end, so each pass must go back to the same start to
    // cover the same pixels.
    pl::moveTo(dc, 3, 40);
    pl::lineTo(dc, 60, 2);
    // Checks that the first pass drew something; if neither pass drew, the final comparison would
    // hold too.
    if (pass == 0) { EXPECT_NE(pl::test::windowPixels(w).pixels(), before.pixels()); }
  }
  EXPECT_EQ(pl::test::windowPixels(w).pixels(), before.pixels());
}

}  // namespace
