// Programs that ask for the link flag, set the picker's prompt, print an
// area into a PDF and read back its status, test points against a plane's
// outline, cut a plane with a line and run the whole-drawing plane passes.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "database/entity_class.h"
#include "database/layers.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "files/pdf_area_print.h"
#include "kirn/kirn_list_values.h"
#include "kirn/tests/kirn_entity_run.h"
#include "links/hot_link_state.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

// The square (0, 0) - (10, 10) in z = 0 as a plane, anticlockwise.
int squarePlane(double z = 0.0) {
  const int a = makePoint(0, 0, z), b = makePoint(10, 0, z), c = makePoint(10, 10, z),
            d = makePoint(0, 10, z);
  return makePlane({a, b, c, d, a});
}
bool live(int plane) {
  Load_Plane(plane);
  return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
}

class PlaneAndPdfOpcodes : public KirnEntityRun {};

TEST_F(PlaneAndPdfOpcodes, TheLinkFlagAndThePickersPromptLeaveTheirStack) {
  const struct {
    const char* body;
    int linkFlag;
    int depth;
    int cell0, pickMode;
  } cases[] = {
      {"leag 0\nop 631 0\n", 1, 1, 1, 0},
      {"leag 0\nop 631 0\n", 0, 1, 0, 0},
      {"push 1\nop 632 0\n", 0, 0, 0, 1},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    Hot_Link_State.linkBeingFollowed = c.linkFlag;
    Layer_Table.pickLayerMode = 0;
    ASSERT_EQ(run(withGlobals(c.body), "FLAG" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    EXPECT_EQ(cellInt(0), c.cell0);
    EXPECT_EQ(Layer_Table.pickLayerMode, c.pickMode);
  }
  Hot_Link_State.linkBeingFollowed = 0;
}

// 634 gives the status the last 633 kept, 0 before any, in n's place; a
// PDF that cannot be opened prints nothing and keeps 1.
TEST_F(PlaneAndPdfOpcodes, TheKeptPdfStatusIsTheLastAreaPrints) {
  const char* const kept =
      ".string N \"a.pdf\"\n.string M \"b\"\npush N\npush M\npush 3\nop 634 0\n";
  ASSERT_EQ(run(withGlobals(kept), "NONE"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0) << "no area print yet";

  const std::string unopenable = (folder / "no such folder" / "area.pdf").string();
  ASSERT_EQ(run(withGlobals(".string N \"" + unopenable +
                            "\"\npush N\npush 7\npushr 1.0\npushr 2.0\npushr 3.0\npushr 4.0\n"
                            "pushr 5.0\npushr 6.0\nop 633 0\n"),
                "AREA"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "seven popped, the status in n's place";
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  EXPECT_EQ(Pdf_Area_Print.value, 7);
  EXPECT_EQ(std::vector<double>(Pdf_Area_Print.reals, Pdf_Area_Print.reals + 6),
            (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(std::filesystem::exists(unopenable));

  ASSERT_EQ(run(withGlobals(kept), "KEPT"), 1) << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1) << "kept from one run to the next";
}

// 635: the point lifted onto the plane, in its frame, against the outline.
TEST_F(PlaneAndPdfOpcodes, APointTestedAgainstAPlanesOutline) {
  const struct {
    double x, y;
    int result;
  } cases[] = {{5, 5, 1}, {20, 5, 0}, {-1, 5, 0}};
  const int plane = squarePlane(3.0);
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    ASSERT_EQ(run(withGlobals("pushr " + std::to_string(c.x) + "\npushr " + std::to_string(c.y) +
                              "\npushr 99.0\npush " + std::to_string(plane) + "\nop 635 0\n"),
                  "INSIDE" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "three popped, the result in x's place";
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.result);
  }
}

// 636: where the line crosses the outline's edges, as points.
TEST_F(PlaneAndPdfOpcodes, ALineAcrossAPlaneGivesItsCrossingPoints) {
  const int plane = squarePlane();
  ASSERT_EQ(run(withGlobals("pushr -5.0\npushr 4.0\npushr 0.0\npushr 15.0\npushr 4.0\npushr 0.0\n"
                            "push " +
                            std::to_string(plane) + "\nleag 0\nop 636 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "seven popped, the count in x1's place";
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 2);
  const std::vector<int> points = yv::kirn::listValues(cellInt(0));
  ASSERT_EQ(points.size(), 2u);
  std::vector<double> xs;
  for (int p : points) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    EXPECT_NEAR(y, 4.0, 1e-9);
    EXPECT_NEAR(z, 0.0, 1e-9);
    xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], 0.0, 1e-9);
  EXPECT_NEAR(xs[1], 10.0, 1e-9);
}

// 637 removes duplicate planes, 639 planes with free edges, 638 joins
// coplanar neighbours and gives their count in a.
TEST_F(PlaneAndPdfOpcodes, ThePlanePassesChangeTheDrawingsPlanes) {
  const int first = squarePlane(), second = squarePlane();
  ASSERT_EQ(run(withGlobals("op 637 0\n"), "DUPLICATES"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_NE(live(first), live(second)) << "one of the two identical planes stays";

  const int a = makePoint(100, 0), b = makePoint(110, 0), c = makePoint(110, 10),
            d = makePoint(100, 10), e = makePoint(120, 0), f = makePoint(120, 10);
  makePlane({a, b, c, d, a});
  makePlane({b, e, f, c, b});
  ASSERT_EQ(run(withGlobals("leag 0\nop 638 0\n"), "COPLANAR"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "a stays";
  EXPECT_GE(cellInt(0), 1) << "the two neighbours joined";

  const int p = makePoint(200, 0, 0), q = makePoint(300, 0, 0), r = makePoint(250, 0, 80);
  const int triangle = makePlane({p, q, r, p});
  ASSERT_EQ(run(withGlobals("op 639 0\n"), "FREE"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_FALSE(live(triangle)) << "a lone upright triangle has free edges";
}

}  // namespace
}  // namespace yv::test
