// Curve > Trace Polyline runs the boundary trace in its curve mode: a walk
// along two lines from a picked point becomes a polyline curve, and no
// plane is made.
#include <gtest/gtest.h>

#include <vector>

#include "commands/curve_commands.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/pick_messages.h"
#include "graphics/tests/headless_drawing.h"

namespace {

class CurveTrace : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    yv::resetLayerTable();
    yv::test::usePromptFile();
    ASSERT_TRUE(drawing_.open());
  }
  void TearDown() override {
    drawing_.close();
    yv::test::clearDialogScript();
    FreshJournal::TearDown();
  }
  yv::test::Headless_Drawing drawing_;
};

TEST_F(CurveTrace, TheCurveItemTracesAPolyline) {
  EXPECT_TRUE(Curve_Command_Group_Built(yv::curve_group::kTrace));
  using yv::test::makePoint;
  const int a = makePoint(20, 20), b = makePoint(60, 20), c = makePoint(60, 60);
  yv::test::makeLine(a, b);
  yv::test::makeLine(b, c);
  drawing_.clicks({yv::test::clickStep(20, 20)});
  int item = yv::curve_group::kTrace, mode = 1;
  Curve_Command_Group(item, mode);
  ASSERT_EQ(Drawing_Counts.highest(yv::kCurveClass), 1);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPlaneClass), 0);
  EXPECT_EQ(yv::chainWords(Chains.curveOffset + 1), (std::vector<int>{a, b, c}));
}

}  // namespace
