// Programs that trace a boundary through a square of lines, test points
// against it, and move a point by its coordinates: the move is undone by
// one undo step.
#include <string>
#include <vector>

#include "database/journal.h"
#include "database/point_store.h"
#include "database/tests/entity_makers.h"
#include "kirn/tests/kirn_entity_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;

// The square (0, 0) - (10, 10), points 1-4 anticlockwise from the origin;
// its sides as line references.
std::vector<int> square() {
  makePoint(0, 0);
  makePoint(10, 0);
  makePoint(10, 10);
  makePoint(0, 10);
  return {-makeLine(1, 2), -makeLine(2, 3), -makeLine(3, 4), -makeLine(4, 1)};
}

// A list of the references in cell 0, traced from point 1 by 270 with the
// boundary's list in cell 1 and the status on the stack.
std::string traced(const std::vector<int>& references) {
  std::string body = "reserve 10\nleag 0\nop 109 0\n";
  for (int r : references) body += "push " + std::to_string(r) + "\nleag 0\nop 110 0\n";
  return body + "ldg 0\npush 1\nleag 1\nop 270 0\n";
}

TEST_F(KirnEntityRun, ASquareOfLinesIsTracedAndPointsTestedAgainstIt) {
  const std::vector<int> sides = square();
  struct Inside_Case {
    const char* what;
    const char* x;
    const char* y;
    int inside;
  };
  std::string body = traced({sides[2], sides[0], sides[3], sides[1]});
  const Inside_Case cases[] = {{"centre", "5.0", "5.0", 1},
                               {"beside", "15.0", "5.0", 0},
                               {"below", "5.0", "-5.0", 0},
                               {"above", "5.0", "15.0", 0}};
  // Each answer stored in cells 2, 3, ... in turn; the stack as before.
  int cell = 2;
  for (const Inside_Case& c : cases)
    body += "leag " + std::to_string(cell++) + "\npushr " + c.x + "\npushr " + c.y +
            "\npushr 0.0\nldg 1\npush 0\nop 271 0\nsti\n";
  ASSERT_EQ(run(body + "end\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the status replaced the candidates";
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1) << "the walk came back to the start";
  EXPECT_GT(cellInt(1), 0) << "the boundary's list";
  cell = 2;
  for (const Inside_Case& c : cases) EXPECT_EQ(cellInt(cell++), c.inside) << c.what;
}

TEST_F(KirnEntityRun, ASquareWithASideMissingIsNoBoundary) {
  const std::vector<int> sides = square();
  ASSERT_EQ(run(traced({sides[0], sides[1], sides[2]}) + "end\n"), 1) << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
}

// Point 2 (cell 0) moved to (20, 0, 3).
const char* const kMoveTwo =
    "reserve 10\nleag 0\npush 2\nsti\n"
    "pushr 20.0\npushr 0.0\npushr 3.0\nleag 0\nop 272 0\nend\n";

TEST_F(KirnEntityRun, APointMovedByItsCoordinatesComesBackWithUndo) {
  square();
  ASSERT_EQ(run(kMoveTwo), 1) << allShown();
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(2, x, y, z);
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({20.0, 0.0, 3.0}));
  EXPECT_EQ(cellInt(0), 2) << "the variable keeps the point";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  Undo_Steps(1);
  Get_Point_Xyz(2, x, y, z);
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({10.0, 0.0, 0.0}));
  Get_Point_Xyz(1, x, y, z);
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({0.0, 0.0, 0.0}))
      << "the step held that move alone";
}

TEST_F(KirnEntityRun, ANumberNamingNoPointMovesNothing) {
  square();
  const auto before = pointsInUse();
  for (const char* n : {"99", "0", "-3"}) {
    SCOPED_TRACE(n);
    ASSERT_EQ(run(std::string("reserve 10\nleag 0\npush ") + n +
                      "\nsti\npushr 20.0\npushr 0.0\npushr 3.0\nleag 0\nop 272 0\nend\n",
                  std::string("MISS") + (n[0] == '-' ? "N" : n)),
              1)
        << allShown();
    EXPECT_EQ(pointsInUse(), before);
    EXPECT_EQ(inUse(1), 4);
  }
}

}  // namespace
}  // namespace yv::test
