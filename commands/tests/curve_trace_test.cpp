// Curve > Trace Polyline runs the boundary trace in its curve mode; until
// the trace is built the item says it is not available and stores nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/text_window.h"
#include "commands/curve_commands.h"
#include "database/records.h"
#include "database/entity_class.h"
#include "solids/trace_boundary.h"

namespace {

bool said(const std::string& text) {
  const auto& lines = yv::textWindowLines();
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(CurveTrace, TheCurveItemRunsTheTraceInCurveModeAndStoresNothingYet) {
  EXPECT_FALSE(Curve_Command_Group_Built(yv::curve_group::kTrace));
  const int curves = Drawing_Counts.highest(yv::kCurveClass);
  yv::clearTextWindowLines();
  int item = yv::curve_group::kTrace, mode = 1;
  Curve_Command_Group(item, mode);
  EXPECT_TRUE(said("Curve command 12 is not available yet."));
  EXPECT_EQ(Drawing_Counts.highest(yv::kCurveClass), curves);
}

TEST(CurveTrace, ThePlaneModeNamesTheSurfaceItem) {
  yv::clearTextWindowLines();
  int subItem = yv::trace_boundary::kTurningRule, mode = yv::trace_boundary::kPlaneMode;
  Trace_Boundary_Command(subItem, mode);
  EXPECT_TRUE(said("Surface command 12 is not available yet."));
}

}  // namespace
