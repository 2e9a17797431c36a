// Adding a B-spline surface row by row: kept after order_u complete rows,
// abandoned with fewer or when the input ends inside a row; one undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/view_transforms.h"
#include "geometry/nurbs_commands.h"
#include "geometry/tests/nurbs_command_fixture.h"

namespace {

using namespace yv::nurbs;
using nurbstest::NurbsCommands;
using nurbstest::strokes;

// The rule behind the table is four complete rows of two points: 6 points make three rows, 8 make
// four, and 9 leave the fifth row half entered.
struct Rows_Case {
  const char* name;
  int points;  // points entered, two a row; the input then ends
  int kept;
};

// Serves parameterised and plain tests alike; GetParam may be called only in the TEST_P ones.
class AddSurface : public NurbsCommands, public ::testing::WithParamInterface<Rows_Case> {
 protected:
  // Order u 4 (as the dialog starts), order w 2 and rows of two points.
  static void parameters() {
    // Dialog input is scripted before the command runs and is used in the order given. The OK
    // comes last, so other clicks must be scripted before this call.
    yv::test::typeInDialog(kNewOrderW, "2");
    yv::test::typeInDialog(kNewNetSize, "2");
    yv::test::clickInDialog(kNewOk);
  }
};

TEST_P(AddSurface, RowsEntered) {
  parameters();
  for (int i = 0; i < GetParam().points; ++i) at(i / 2, i % 2, i);
  endPoints();
  EXPECT_EQ(Add_Nurbs_Surface_Command(), GetParam().kept);
  EXPECT_EQ(planes(), GetParam().kept);
  // Abandoning the surface drops the plane but not its points, so the count equals the points
  // entered in the rejected cases too.
  EXPECT_EQ(pointsInUse(), GetParam().points) << "the points entered stay";
}

INSTANTIATE_TEST_SUITE_P(Table, AddSurface,
                         ::testing::Values(Rows_Case{"ThreeRowsAreTooFew", 6, 0},
                                           Rows_Case{"FourRowsAreKept", 8, 1},
                                           Rows_Case{"EndingInsideTheFifthRowAbandons", 9, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddSurface, AKeptSurfaceIsStoredWithItsPointsAndUndoneInOneStep) {
  // Has to precede parameters(), which ends with the OK.
  yv::test::clickInDialog(kNewClosedU);  // closed u selects periodic u
  parameters();
  for (int i = 0; i < 10; ++i) at(i / 2, i % 2, 0);
  endPoints();
  ASSERT_EQ(Add_Nurbs_Surface_Command(), 1);
  // Ten points fill five rows, so the command was waiting for the first point of row 6.
  EXPECT_STREQ(yv::statusLineText(), "Creating B-spline surface:: u = 6, w = 1 of 2")
      << "the input ended there";
  EXPECT_EQ(Plane_Kind(1), kSurfaceKind);
  Nurbs_Surface* s = readSurface(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->n_u, 5);
  EXPECT_EQ(s->n_w, 2);
  EXPECT_EQ(s->order_u, 4);
  EXPECT_EQ(s->order_w, 2);
  EXPECT_EQ(s->flags & 0xFF, kPeriodicU | kClosedU | kOpenW);
  // With two controls a row, index 7 is row 3, column 1, entered as (3, 1, 0).
  EXPECT_EQ(s->controls[7].x, 3.0);
  EXPECT_EQ(s->controls[7].y, 1.0);
  // Copied at once, because the shared list is overwritten by later reads.
  const std::vector<int> points(Nurbs_Point_List.numbers, Nurbs_Point_List.numbers + 10);
  Free_Nurbs_Surface(s);
  for (int p : points) EXPECT_TRUE(yv::test::chainHas(p, yv::kPlaneWordBase + 1)) << p;
  EXPECT_GT(strokes, 0) << "the new surface is drawn";
  // One step must take back the plane and its ten points together, and one redo must restore both.
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0);
  EXPECT_EQ(pointsInUse(), 0);
  Redo_Steps(1);
  EXPECT_EQ(planes(), 1);
  EXPECT_EQ(pointsInUse(), 10);
}

TEST_F(AddSurface, CancelAsksForNoPointAndMakesNoPlane) {
  yv::test::clickInDialog(kNewCancel);
  EXPECT_EQ(Add_Nurbs_Surface_Command(), 0);
  EXPECT_EQ(planes(), 0);
}

TEST_F(AddSurface, ANetNarrowerThanTheWOrderIsRefused) {
  // A refused value leaves the dialog open, so a second value can be tried before the cancel. The
  // lower limit is the w order, the upper one 1000.
  yv::test::typeInDialog(kNewNetSize, "3");  // below order w 4
  yv::test::clickInDialog(kNewOk);
  yv::test::typeInDialog(kNewNetSize, "1001");
  yv::test::clickInDialog(kNewOk);
  yv::test::clickInDialog(kNewCancel);
  EXPECT_EQ(Add_Nurbs_Surface_Command(), 0);
  ASSERT_GE(yv::noticesShown().size(), 2u);
  EXPECT_EQ(yv::noticesShown()[0].lines,
            (std::vector<std::string>{"Value out of range [4, 1000]:", "3"}));
  EXPECT_EQ(lastNotice(), (std::vector<std::string>{"Value out of range [4, 1000]:", "1001"}));
}

TEST_F(AddSurface, OpenAfterClosedUnticksClosed) {
  yv::test::clickInDialog(kNewClosedW);  // selects periodic w
  yv::test::clickInDialog(kNewOpenW);    // open again: closed goes
  yv::test::clickInDialog(kNewOk);
  // The surface starts with nets of 100, so an n_w of 4 afterwards shows that the dialog set it.
  Nurbs_Surface* s = New_Nurbs_Surface(kOpenU | kOpenW, 4, 4, 100, 100);
  ASSERT_EQ(yv::newSurfaceDialog(*s), 1);
  EXPECT_EQ(s->flags, kOpenU | kOpenW);
  EXPECT_EQ(s->n_w, 4) << "the net size starts at the w order";
  Free_Nurbs_Surface(s);
}

}  // namespace
