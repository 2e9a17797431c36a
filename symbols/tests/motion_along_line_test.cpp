// A drawing shown along a line by a motion record (kind 1): in the frame,
// the reference symbol's drawing is read, its named curve put with its
// first point on the moving symbol's insertion point and turned along the
// record's line, and drawn there; the moving symbol keeps its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "display/tests/memory_display.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "solids/motion_records.h"
#include "symbols/symbol_record_store.h"

namespace {

namespace sym = yv::symbol;
using yv::test::drawing_fixture::DrawingChain;

constexpr int kReferenceCode = 998;

class MotionAlongLine : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    yv::test::startMemoryDisplay(200, 150);
    Motion_List = Motion_List_State{};
  }
  void TearDown() override {
    if (Device_State.initialised != 0) closeg();
    DrawingChain::TearDown();
  }
  static std::vector<double> extentsOf(int n) {
    Load_Symbol(n);
    std::vector<double> e;
    for (int i = 0; i < 6; ++i) e.push_back(Current.symbol.rec.dbl(sym::kExtents + 2 * i));
    return e;
  }
};

TEST_F(MotionAlongLine, TheShownCurveStartsAtTheSymbolAndRunsAlongTheLine) {
  // The shown drawing: its curve 1 from (0, 0) to (10, 0).
  yv::test::makeCurve({yv::test::makePoint(0, 0), yv::test::makePoint(10, 0)});
  save("PART", true);
  freshDrawing();
  int shown = 0;
  Store_Symbol_Record(shown, path("D") + "|PART", 0, 0, 0, 1, 1, 1, 0, 0, 0, -1, kReferenceCode, -1,
                      0);
  ASSERT_GT(shown, 0);
  // The line runs up the y axis; the moving symbol stands at (50, 20).
  const int line = yv::test::makeLine(yv::test::makePoint(0, 0), yv::test::makePoint(0, 10));
  const int s = yv::test::makeSymbol(0);
  Load_Symbol(s);
  Current.symbol.rec.setDbl(sym::kPosition, 50.0);
  Current.symbol.rec.setDbl(sym::kPosition + 2, 20.0);
  Put_Symbol(s);
  Write_Motion_Record(1, s, line, shown, 1, nullptr, nullptr);
  Motion_Entry& e = Motion_List.entries[Motion_List.count++];
  e.symbol = s;
  int kind = 0;
  Read_Motion_Kind(kind, s, e.record);
  ASSERT_EQ(kind, 1);
  const int points = Drawing_Counts.highest(yv::kPointClass);
  Apply_Motion_Records();
  // x max, x min, y max, y min of what the instance drew.
  const std::vector<double> got = extentsOf(shown);
  const double want[4] = {50, 50, 30, 20};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << i;
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points) << "the content is taken out again";
  Load_Symbol(s);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(sym::kPosition), 50.0);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(sym::kPosition + 2), 20.0);
}

}  // namespace
