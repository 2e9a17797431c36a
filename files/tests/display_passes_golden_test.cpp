// The Draw menu's passes over a small drawing on the memory display: All
// with Border (the regeneration with the reference-point marks, then the
// extents box) and Points in solid mode, against a reference picture
// (YV_UPDATE_REFERENCES=1 writes it anew).
#include <gtest/gtest.h>

#include <string>

#include "database/extents.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "files/loaded_settings.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "files/tests/display_group_fixture.h"
#include "graphics/device_output.h"
#include "graphics/pen_attributes.h"
#include "graphics/tests/window_reference.h"

namespace {

using displaytest::DisplayGroup;

// A triangle of lines in white with a point inside it; reference points
// left and right of it.
void smallDrawing() {
  using namespace yv::test;
  for (int& state : Layer_Table.state) state = 1;
  // As a new drawing has them: nothing drawn yet, the model limit far out.
  Drawing_Counts.setReal(yv::counts::kRealModelLimit, yv::extents::kNewModelLimit);
  Reset_Model_Extents();
  int white = 999999;
  Pen_Colour_Table.colour[0] = white;
  Define_Pen_Colour(1, white);
  Set_Current_Attributes(0, 2, 0, 0);  // pen 0 draws in colour 1
  const int a = makePoint(30, 20), b = makePoint(130, 30), c = makePoint(70, 80);
  makeLine(a, b);
  makeLine(b, c);
  makeLine(c, a);
  makePoint(75, 45);
  // The extents the drawing commands keep of what they add.
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPointClass); ++n) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    Extend_Model_Extents(x, y, z);
  }
  Drawing_Counts.w[yv::settings::kReferenceCountWord] = 2;
  const double refs[6] = {15, 50, 0, 145, 60, 0};
  for (int i = 0; i < 6; ++i) Drawing_Counts.setReal(yv::counts::kRealReferencePoints + i, refs[i]);
}

TEST_F(DisplayGroup, BorderRedrawAndSolidPointsShowMarksBoxAndMarkers) {
  smallDrawing();
  run(1, 2);  // ... with Border
  run(2, 2);  // Points (Solid Mode)
  flushg();
  EXPECT_EQ(yv::test::memoryWindowDifference(std::string(YV_TEST_DATA) + "/display_passes.png"),
            "");
}

}  // namespace
