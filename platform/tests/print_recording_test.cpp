/*
 * Compares drawings that were recorded and played back with the same drawings made directly, pixel
 * by pixel, and checks the life of a recording context. Each shared case draws at a given scale
 * and offset, so the direct drawing can be put exactly where playRecording() fits the page.
 * Closing a recording context yields the page, which can then be played into a rectangle of
 * another context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "gdi_test_support.h"
#include "recorded_drawings.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/objects.h"
#include "platform/print/page_recording.h"
#include "platform/print/print_document.h"

namespace pl {
namespace {

using testing_support::Canvas;

using namespace recorded_drawings;

TEST(PrintRecording, PlayedAtItsOwnSizeGivesTheDirectDrawing) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const auto page = record(c.draw);
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->callCount(), 0u);
    Canvas direct(192, 144), played(192, 144);
    c.draw(direct.dc, 1, {0, 0});
    ASSERT_TRUE(print::playRecording(played.dc, *page, {0, 0, 192, 144}));
    EXPECT_EQ(direct.surface->pixels(), played.surface->pixels());
  }
}

TEST(PrintRecording, PlayedIntoASmallerRectangleIsScaledAndShifted) {
  for (const Case& c : cases()) {
    // The comparison is exact to the pixel, so cases not marked as fit for halving are left out.
    if (!c.halves) continue;
    SCOPED_TRACE(c.name);
    const auto page = record(c.draw);
    ASSERT_NE(page, nullptr);
    Canvas direct(200, 160), played(200, 160);
    c.draw(direct.dc, 0.5, {30, 20});
    // The target is 96 by 72, half of 192 by 144, with its corner at (30, 20): the scale and
    // offset of the direct drawing above.
    ASSERT_TRUE(print::playRecording(played.dc, *page, {30, 20, 30 + 96, 20 + 72}));
    EXPECT_EQ(direct.surface->pixels(), played.surface->pixels());
    // Two blank canvases would also compare equal, so something must have been drawn.
    EXPECT_FALSE(played.marked().empty());
  }
}

TEST(PrintRecording, RecordingDrawsNothingAndTakesTheReferenceCaps) {
  const Hdc display = createSurfaceDc(nullptr);
  const Hdc dc = print::createRecordingDc(display, nullptr);
  ASSERT_NE(dc, 0u);
  for (DeviceCap cap : {DeviceCap::HorzRes, DeviceCap::VertRes, DeviceCap::LogPixelsX,
                        DeviceCap::LogPixelsY, DeviceCap::PhysicalWidth})
    EXPECT_EQ(getDeviceCaps(dc, cap), getDeviceCaps(display, cap));
  // The technology is the exception to the caps taken from the reference: it tells callers that
  // they draw into a recording.
  EXPECT_EQ(getDeviceCaps(dc, DeviceCap::Technology), technology::Metafile);
  EXPECT_EQ(getPixel(dc, 0, 0), invalidColour);
  moveTo(dc, 0, 0);
  lineTo(dc, 20, 30);
  EXPECT_EQ(currentPosition(dc), (Point{20, 30}));
  const auto page = print::closeRecordingDc(dc);
  ASSERT_NE(page, nullptr);
  // Of the two calls above, the line alone counts; moving the position adds no call of its own.
  EXPECT_EQ(page->callCount(), 1u);
  EXPECT_EQ(page->frame(), print::physicalFrame(display));
  EXPECT_FALSE(isDc(dc));
  // Closing ends the context, so a second close gives null. A context that records nothing gives
  // null too and stays the caller's to delete.
  EXPECT_EQ(print::closeRecordingDc(dc), nullptr);
  EXPECT_EQ(print::closeRecordingDc(display), nullptr);
  deleteDc(display);
}

// A call recorded inside a clip, played onto a target with a clip of its
// own (the preview's sheet), shows only where both let it; the target's
// clip is its own again afterwards.
TEST(PrintRecording, ARecordedClipIsPlayedInsideTheTargetsOwn) {
  const auto page = record([](Hdc dc, double, Point) {
    intersectClipRect(dc, 0, 0, 100, 144);
    fillRect(dc, {0, 0, 192, 144}, getStockObject(StockObject::BlackBrush));
  });
  Canvas target(192, 144);
  intersectClipRect(target.dc, 50, 0, 192, 72);
  ASSERT_TRUE(print::playRecording(target.dc, *page, {0, 0, 192, 144}));
  const auto marked = target.marked();
  // The clips overlap from x 50 to 100 and y 0 to 72. Right and bottom edges are exclusive, so
  // (99, 71) is the last pixel marked.
  EXPECT_EQ(marked.size(), std::size_t{50} * 72);
  EXPECT_EQ(marked.count({50, 0}), 1u);
  EXPECT_EQ(marked.count({99, 71}), 1u);
  Rect box;
  getClipBox(target.dc, box);
  EXPECT_EQ(box, (Rect{50, 0, 192, 72}));
}

TEST(PrintRecording, PlayingKeepsTheTargetStateAndRefusesBadInput) {
  const auto page = record(cases()[0].draw);
  Canvas target(50, 50);
  const Hpen pen = createPen(PenStyle::Dot, 1, rgb(1, 2, 3));
  selectObject(target.dc, pen);
  setRop2(target.dc, Rop2::XorPen);
  EXPECT_TRUE(print::playRecording(target.dc, *page, {0, 0, 50, 40}));
  EXPECT_EQ(currentObject(target.dc, ObjectKind::Pen), pen);
  EXPECT_EQ(rop2(target.dc), Rop2::XorPen);
  EXPECT_FALSE(print::playRecording(0, *page, {0, 0, 50, 40}));
  // A frame of no width leaves nothing to scale by: closing still gives a page, but playing it is
  // refused.
  const Rect empty{0, 0, 0, 100};
  const Hdc dc = print::createRecordingDc(0, &empty);
  const auto none = print::closeRecordingDc(dc);
  EXPECT_FALSE(print::playRecording(target.dc, *none, {0, 0, 50, 40}));
  // The pen is selected out before it is deleted, as GDI objects must not be deleted while a
  // context uses them.
  selectObject(target.dc, getStockObject(StockObject::BlackPen));
  deleteObject(pen);
}

}  // namespace
}  // namespace pl
