// The markers of a circle report as the drawing window shows them while
// the report waits: its centre, start and end marked over the drawing, and
// the drawing as it was once the window is closed. Compared with reference
// pictures (YV_UPDATE_REFERENCES=1 writes them anew).
#include <gtest/gtest.h>

#include <string>

#include "attributes/entity_report_kinds.h"
#include "attributes/tests/entity_report_fixture.h"
#include "database/pens.h"
#include "display/draw_switches.h"
#include "display/entity_drawing.h"
#include "graphics/colour_list.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/tests/kernel_view.h"

namespace {

using namespace yv::test;

class CircleReportMarkers : public EntityReportTest {
 protected:
  void SetUp() override {
    EntityReportTest::SetUp();
    Device_State.colourDepth = 24;
    useBuiltInLineTypes();
    onePixelPerUnitView(kWidth, kHeight);
    Draw_Switches.entityVisible = 1;
    plainPenState();
    yv::resetPenTables();
    for (int n = 1; n <= 8; ++n) set_pen_rgb_bytes(n, 64, 160, 255);
  }
  pl::Surface shown() const { return pl::test::windowPixels(window); }
  static std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
  // The report of circle n, the window looked at while it waits, then
  // closed without an action.
  pl::Surface markedWhileTheReportWaits(int n) {
    static pl::Surface* capture = nullptr;
    static pl::Window drawingWindow = pl::kNoWindow;
    pl::Surface marked;
    capture = &marked;
    drawingWindow = window;
    lookAtDialog([](int) { *capture = pl::test::windowPixels(drawingWindow); });
    chooseInDialog(0);
    Report_Circle(n);
    capture = nullptr;
    return marked;
  }
};

TEST_F(CircleReportMarkers, AnArcsThreePointsAreMarkedAndTheDrawingComesBack) {
  int n = makeCircle(makePoint(90, 50), makePoint(130, 50), makePoint(90, 90));
  Redraw_Circle(n, 0);
  flush_polyline();
  const pl::Surface before = shown();
  const pl::Surface marked = markedWhileTheReportWaits(n);
  EXPECT_EQ(pl::test::differenceFromReference(marked, reference("arc_report_markers.png")), "");
  EXPECT_GT(pl::test::differingPixels(before, marked), 0) << "the markers show";
  flush_polyline();
  EXPECT_EQ(pl::test::differingPixels(before, shown()), 0) << "the drawing comes back";
}

TEST_F(CircleReportMarkers, AFullCircleMarksItsCentreAndStartOnly) {
  int n = makeCircle(makePoint(90, 50), makePoint(130, 50));
  Redraw_Circle(n, 0);
  flush_polyline();
  const pl::Surface before = shown();
  const pl::Surface marked = markedWhileTheReportWaits(n);
  EXPECT_EQ(pl::test::differenceFromReference(marked, reference("circle_report_markers.png")), "");
  flush_polyline();
  EXPECT_EQ(pl::test::differingPixels(before, shown()), 0) << "the drawing comes back";
}

}  // namespace
