#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "base/fixed_text.h"
#include "console/cursor_digitiser.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "geometry/dde_points.h"
#include "geometry/local_axes.h"
#include "geometry/tests/drawing_fixture.h"

namespace {

using yv::test::Look;

class DdePoints : public yv::test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Box_Settings.angle = 0.0;
    Cursor_Digitiser_Block.digitiser = 1;
  }
  // The two globals outlive the test object, so without this the 45 degrees of the turned box
  // would carry over into later tests.
  void TearDown() override {
    Box_Settings.angle = 0.0;
    Cursor_Digitiser_Block.digitiser = 0;
    DrawingTest::TearDown();
  }
  // The corners of the box drawn as lines 1 to 4, in drawing order.
  static std::vector<std::vector<double>> boxCorners() {
    std::vector<std::vector<double>> corners;
    for (int line = 1; line <= 4; ++line) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(line, p1, p2);
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p1, x, y, z);
      corners.push_back({x, y, z});
      if (line == 4) {
        Get_Point_Xyz(p2, x, y, z);
        corners.push_back({x, y, z});
      }
    }
    return corners;
  }
  static void expectCorners(const std::vector<std::vector<double>>& expected) {
    const auto corners = boxCorners();
    // Guards the indexing below: a fatal failure returns from this helper, though the calling test
    // runs on.
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      for (std::size_t c = 0; c < expected[i].size(); ++c)
        EXPECT_NEAR(corners[i][c], expected[i][c], 1e-9)
            << "corner " << i + 1 << " coordinate " << c;
  }
};

TEST_F(DdePoints, BoxFromCornersRunsTheSameWayWhateverTheDrag) {
  Add_Box_From_Corners(0, 0, 0, 4, 2, 0);
  expectCorners({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {0, 0, 0}});
}

// Dragged down from (0, 2), the first side runs down y instead of along x, so that the corners
// still go round counter-clockwise.
TEST_F(DdePoints, BoxFromCornersDraggedDownwards) {
  Add_Box_From_Corners(0, 2, 0, 4, 0, 0);
  expectCorners({{0, 2, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
}

TEST_F(DdePoints, BoxUprightOnTheScreenWithoutTheDigitiser) {
  Cursor_Digitiser_Block.digitiser = 0;
  Add_Box_From_Corners(0, 0, 1, 4, 2, 3);  // at the mean height
  // The two given corners keep their heights 1 and 3, and the other two get (1 + 3) / 2 = 2.
  expectCorners({{0, 0, 1}, {4, 0, 2}, {4, 2, 3}, {0, 2, 2}, {0, 0, 1}});
}

// At 45 degrees the line from (0, 0) to (2, 2) lies along a side of the box, which leaves the
// other side no length: corners 2 and 3 coincide, and so do 1 and 4.
TEST_F(DdePoints, ATurnedBoxOnItsDiagonalCollapses) {
  Box_Settings.angle = 45.0;
  Add_Box_From_Corners(0, 0, 0, 2, 2, 0);
  expectCorners({{0, 0, 0}, {2, 2, 0}, {2, 2, 0}, {0, 0, 0}, {0, 0, 0}});
}

TEST_F(DdePoints, BoxInA3DViewLiesOnTheWorkingPlane) {
  look(1, Look{{100, -100, 100}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  Drawing_Plane.plane[3] = -3.0;  // level 3
  Add_Box_From_Corners(0, 0, 3, 4, 2, 3);
  expectCorners({{0, 0, 3}, {4, 0, 3}, {4, 2, 3}, {0, 2, 3}, {0, 0, 3}});
}

TEST_F(DdePoints, BoxInA3DViewFollowsTheLocalAxes) {
  look(1, Look{{100, -100, 100}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  Set_Local_Axes(0, 0, 0, 90, 0, 0, axes, yv::kAxesFromAngles);
  // World (0, 0) and (-2, 4) are local (0, 0) and (4, 2).
  Add_Box_From_Corners(0, 0, 0, -2, 4, 0);
  expectCorners({{0, 0, 0}, {-2, 0, 0}, {-2, 4, 0}, {0, 4, 0}, {0, 0, 0}});
}

TEST_F(DdePoints, NamedPointWithABlankIdentifier) {
  // Starts at a value other than the expected 0, so the check shows that the call wrote it.
  int status = 9;
  Add_Named_Point(std::string(80, ' '), status, 1, 2, 3);
  EXPECT_EQ(status, 0);
  const int n = Drawing_Counts.highest(yv::kPointClass);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(z, 3.0);
  EXPECT_EQ(yv::attributeText(1, n, 1), std::string(80, ' '));
  Add_Named_Point("PUMP-7", status, 4, 5, 6);
  EXPECT_EQ(yv::attributeText(1, n + 1, 1), yv::fixedField("PUMP-7", 80));
}

TEST_F(DdePoints, MovedPointKeepsItsOldCoordinatesInTheUndoRecord) {
  const int n = point(1, 2, 3);
  EXPECT_EQ(Move_Point_To(n, 7, 8, 9), 0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(z, 9.0);
  double words[6];
  // The six coordinates start at word 1 of the pending record, the old x, y, z before the new
  // ones.
  std::memcpy(words, &Journal.pending[1], sizeof words);
  const double expected[6] = {1, 2, 3, 7, 8, 9};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(words[i], expected[i]) << i;
}

TEST_F(DdePoints, MovingAPointThatDoesNotExistIsRefused) {
  const int n = point(1, 2, 3);
  const int highest = Drawing_Counts.highest(yv::kPointClass);
  // n + 1 is the number the next new point would get, so a move that stored without checking would
  // extend the drawing there.
  for (int missing : {0, -4, n + 1, 30000001}) {
    EXPECT_EQ(Move_Point_To(missing, 7, 8, 9), 1) << missing;
    EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), highest) << missing;  // no new point
  }
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  EXPECT_EQ(x, 1.0);
}

}  // namespace
