/*
 * Drives the surface and curve records of the B-spline code through the drawing's word chains and
 * then through drawing, faceting and picking. A surface is built in memory, its point numbers are
 * put in the shared Nurbs_Point_List, and the writer turns both into a chain under a plane's head.
 * The readers rebuild the record from that chain, taking coordinates from the point store and
 * refilling the same list. The list must therefore be filled before a write, and is good for
 * comparison only until the next read or write. Other tests feed malformed chains or count what
 * the drawers emit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/memory.h"
#include "database/extents.h"
#include "database/model_entities.h"
#include "database/work_arrays.h"
#include "geometry/kernel_messages.h"
#include "geometry/nurbs_entities.h"
#include "geometry/nurbs_evaluation.h"
#include "geometry/surface_pen.h"
#include "geometry/tests/drawing_fixture.h"
#include "geometry/tests/plane_clicks.h"
#include "gui/dialog_script.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

namespace {

using namespace yv::nurbs;

class NurbsEntity : public yv::test::DrawingTest {
 protected:
  // These three are global and outlive a test. The refusal test expects exactly one message, and
  // the drawing counts hold only for the default display densities and an empty polygon list.
  void SetUp() override {
    DrawingTest::SetUp();
    yv::clearKernelMessages();
    yv::facetPolygons().clear();
    Nurbs_Display = Nurbs_Display_Settings{};
  }
  static constexpr int kPlane = 5;
  // Readers get only the chain head, yet their refusals name plane 5, so the number is worked out
  // from the distance to kPlaneChainBase.
  static constexpr int kHead = kPlaneChainBase + kPlane;

  // A 3 x 2 surface over new points; its point numbers in the point list.
  Nurbs_Surface* surface(int flags, std::vector<int>& points) {
    Nurbs_Surface* s = New_Nurbs_Surface(flags, 2, 2, 3, 2);
    s->controls = New_Nurbs_Controls(6);
    Ensure_Point_List(6);
    points.clear();
    // Controls run with w fastest: control i lies at row i / 2 and column i % 2, so control 5 is
    // the point (2, 1, 2.5).
    for (int i = 0; i < 6; ++i) {
      const int p = point(i / 2, i % 2, 0.5 * i);
      points.push_back(p);
      Nurbs_Point_List.numbers[i] = p;
      Get_Point_Xyz(p, s->controls[i].x, s->controls[i].y, s->controls[i].z);
    }
    return s;
  }
  // The count bounds the walk, and a link of 0 ends it sooner, so the result can be shorter than
  // asked for.
  static std::vector<int> chain(int head, int count) {
    std::vector<int> words;
    int node = head, word = 0, next = 0;
    for (int i = 0; i < count && node != 0; ++i) {
      Get_Chain_Node(node, word, next);
      words.push_back(word);
      node = next;
    }
    return words;
  }
  static void writeChain(int head, const std::vector<int>& words) {
    int node = head;
    for (int w : words) Append_Chain_Word(w, node);
  }
};

TEST_F(NurbsEntity, SurfaceChainLayoutAndRoundTrip) {
  std::vector<int> p;
  Nurbs_Surface* s = surface(kOpenU | kOpenW, p);
  s->controls[1].weight = 1.00005;  // within the tolerance: not weighted
  s->controls[3].weight = 0.0;      // stored as single(1.0)
  s->controls[4].weight = 2.5;
  Write_Nurbs_Surface(*s, kHead);
  // Five header words (n_u, n_w, the two orders, flags) come before the six point numbers. The
  // weight count is stored one too high, here 3 for two weights. A weight follows as its control
  // number from 1 and its value plus 1: control 3 with 0.0 gives 4 and 1.0, control 4 with 2.5
  // gives 5 and 3.5. A 0 closes the record.
  const std::vector<int> expected = {3,
                                     2,
                                     2,
                                     2,
                                     kOpenU | kOpenW,
                                     p[0],
                                     p[1],
                                     p[2],
                                     p[3],
                                     p[4],
                                     p[5],
                                     3,
                                     4,
                                     yv::singleWord(1.0),
                                     5,
                                     yv::singleWord(3.5),
                                     0};
  EXPECT_EQ(chain(kHead, 17), expected);
  Free_Nurbs_Surface(s);

  int head = kHead;
  Nurbs_Surface* r = Read_Nurbs_Surface(head);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->n_u, 3);
  EXPECT_EQ(r->order_w, 2);
  // Control 1 comes back as exactly 1, not 1.00005, because a weight within the tolerance has no
  // entry in the chain.
  const double weights[6] = {1, 1, 1, 0, 2.5, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r->controls[i].weight, weights[i]) << i;
    EXPECT_EQ(Nurbs_Point_List.numbers[i], p[i]);
    EXPECT_EQ(r->controls[i].z, 0.5 * i);
  }
  EXPECT_EQ(r->knots_u, nullptr);
  // The 9 makes sure that the 0 expected below was really fetched from the chain.
  int word = 9, next = 0;
  Get_Chain_Node(head, word, next);
  EXPECT_EQ(word, 0) << "head is left at the closing word";
  Free_Nurbs_Surface(r);
}

TEST_F(NurbsEntity, KnotsLineValuesAndDensitiesSurviveOnlyWithTheirBits) {
  std::vector<int> p;
  Nurbs_Surface* s = surface(kNonuniformU | kOpenW | kRevolvedLine | kOwnDensities, p);
  // A knot vector holds control count plus order values, here 3 + 2. The block goes to the
  // surface, and the test releases nothing but the surface.
  s->knots_u = static_cast<double*>(scMalloc(5 * sizeof(double)));
  const double knots[5] = {0, 0, 0.5, 1, 1};
  for (int i = 0; i < 5; ++i) s->knots_u[i] = knots[i];
  for (int i = 0; i < 6; ++i) s->line[i] = 1.25 * i;
  s->shade_u = 30, s->shade_w = 31, s->wire_u = 4, s->wire_w = 5;
  Write_Nurbs_Surface(*s, kHead);
  // Words 0 to 4 are the header, 5 to 10 the points and 11 the weight count, which puts the first
  // knot at index 12.
  EXPECT_EQ(chain(kHead, 13)[12], yv::singleWord(1000.0)) << "a knot of 0 is stored as 1000";
  int head = kHead;
  Nurbs_Surface* r = Read_Nurbs_Surface(head);
  ASSERT_NE(r, nullptr);
  // Knots are stored shifted by 1000, where neighbouring single values lie about 6.1e-5 apart; the
  // tolerance is one such step. The line values are multiples of 1.25, which a single holds
  // exactly, so they are compared for equality.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(r->knots_u[i], knots[i], 6.2e-5) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r->line[i], 1.25 * i);
  int u = 0, w = 0;
  Shade_Density(*r, u, w);
  // Both densities are packed into one number so that one check covers them: 30 and 31 make 3031.
  EXPECT_EQ(u * 100 + w, 3031);
  Wire_Density(*r, u, w);
  EXPECT_EQ(u * 100 + w, 405);
  Free_Nurbs_Surface(r);

  // The knots, line values and densities are still in memory here. Only the flag bits decide
  // whether the writer stores them, so the record read back has no knots, a zero line and the
  // global 10 by 10 wireframe.
  s->flags = kOpenU | kOpenW;  // the same record without the bits
  Write_Nurbs_Surface(*s, kHead);
  head = kHead;
  r = Read_Nurbs_Surface(head);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->knots_u, nullptr);
  EXPECT_EQ(r->line[3], 0.0);
  Wire_Density(*r, u, w);
  EXPECT_EQ(u * 100 + w, 1010) << "the global densities";
  Free_Nurbs_Surface(r);
  Free_Nurbs_Surface(s);
}

TEST_F(NurbsEntity, BadChainsAreRefusedWithAMessage) {
  const int a = point(0, 0, 0);
  struct Case {
    const char* name;
    std::vector<int> words;
    bool curve;
  };
  // Surface words follow the order n_u, n_w, order u, order w, flags, points, weights. The huge
  // net has 10,000,000,000 controls, more than a 32-bit int can count. A weight count word of 6
  // means five weights for four controls, and weight index 5 is one past the last control. Curves
  // instead hold count, order and flags, then pairs of point and weight.
  const Case cases[] = {
      {"order 1", {2, 2, 1, 2, 0x44, a, a, a, a, 1, 0}, false},
      {"order 101", {2, 2, 2, 101, 0x44, a, a, a, a, 1, 0}, false},
      {"empty net", {0, 2, 2, 2, 0x44, 1, 0}, false},
      {"huge net", {100000, 100000, 2, 2, 0x44}, false},
      {"too many weights", {2, 2, 2, 2, 0x44, a, a, a, a, 6, 0}, false},
      {"weight index", {2, 2, 2, 2, 0x44, a, a, a, a, 2, 5, yv::singleWord(2.0), 0}, false},
      {"closed with knots", {2, 2, 2, 2, 0x4A, a, a, a, a, 1, 0}, false},
      {"ends early", {2, 2, 2, 2, 0x46, a, a, a, a, 1}, false},
      {"curve order 0", {3, 0, 4, a, 0, a, 0, a, 0, 0}, true},
      {"curve ends early", {3, 2, 4, a, 0, a}, true},
  };
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    yv::clearKernelMessages();
    writeChain(kHead, c.words);
    int head = kHead;
    if (c.curve)
      EXPECT_EQ(Read_Nurbs_Curve(head), nullptr) << c.name;
    else
      EXPECT_EQ(Read_Nurbs_Surface(head), nullptr) << c.name;
    ASSERT_EQ(yv::kernelTextsShown().size(), 1u) << c.name;
    // A match at position 0 means the text starts with this prefix; the reason after the colon is
    // not compared.
    EXPECT_EQ(yv::kernelTextsShown()[0].rfind(c.curve ? "Rational B-spline curve 5 refused: "
                                                      : "Rational B-spline surface 5 refused: ",
                                              0),
              0u)
        << yv::kernelTextsShown()[0];
  }
}

TEST_F(NurbsEntity, CurveRoundTrip) {
  const int a = point(0, 0, 0), b = point(1, 2, 0), c = point(3, 1, 1);
  // No coordinates are set in this block. The x of 3.0 read back below comes from point c, through
  // the number in the point list.
  Nurbs_Control_Point* controls = New_Nurbs_Controls(3);
  Nurbs_Curve* curve = New_Nurbs_Curve(controls, 3, kNonuniformU | kCurveOwnDensity, 2);
  curve->controls[1].weight = 0.25;
  curve->density = 12;
  curve->knots = static_cast<double*>(scMalloc(5 * sizeof(double)));
  // Gives the knots 0, 0, 1, 2, 2, which is three controls plus order 2.
  for (int i = 0; i < 5; ++i) curve->knots[i] = (i < 2) ? 0 : (i < 3 ? 1 : 2);
  Ensure_Point_List(3);
  Nurbs_Point_List.numbers[0] = a, Nurbs_Point_List.numbers[1] = b, Nurbs_Point_List.numbers[2] = c;
  Write_Nurbs_Curve(*curve, kHead);
  EXPECT_EQ(chain(kHead, 3), (std::vector<int>{3, 2, kNonuniformU | kCurveOwnDensity}));
  Free_Nurbs_Curve(curve);
  int head = kHead;
  Nurbs_Curve* r = Read_Nurbs_Curve(head);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->controls[1].weight, 0.25);
  EXPECT_EQ(r->controls[2].x, 3.0);
  EXPECT_EQ(r->density, 12);
  EXPECT_NEAR(r->knots[4], 2.0, 1e-4);
  Free_Nurbs_Curve(r);
}

TEST_F(NurbsEntity, MoveKeepsPointsTheMoveLeftAlone) {
  std::vector<int> p;
  Nurbs_Surface* s = surface(kOpenU | kOpenW, p);
  Write_Nurbs_Surface(*s, kHead);
  Free_Nurbs_Surface(s);
  const int moved = point(9, 9, 9);
  // Move looks up the new number under the old point number. Just the second control has been
  // moved, so word 6 changes while its neighbours 5 and 7 keep their points.
  Set_Work_Int_1(p[1], moved);
  Move_Nurbs_Surface(kPlane, kHead);
  const auto words = chain(kHead, 11);
  EXPECT_EQ(words[5], p[0]);
  EXPECT_EQ(words[6], moved);
  EXPECT_EQ(words[7], p[2]);

  // Renumbering takes work array entries 1 .. 6 in control order.
  for (int i = 1; i <= 6; ++i) Set_Work_Int_1(i, 20 + i);
  Renumber_Nurbs_Surface(kPlane, kHead);
  // Word 10 is the sixth control's point, so it takes entry 6, which is 20 + 6.
  EXPECT_EQ(chain(kHead, 11)[10], 26);
}

// Counts what the drawers hand to the pen.
int moveCount = 0, drawCount = 0;
// The pen takes plain functions, so the counts live at namespace scope and have to be zeroed
// before a drawing is measured.
void countMove(double, double, double) { ++moveCount; }
void countDraw(double, double, double) { ++drawCount; }

TEST_F(NurbsEntity, DrawingAndFacetCounts) {
  std::vector<int> p;
  Nurbs_Surface* s = surface(kOpenU | kOpenW, p);
  Write_Nurbs_Surface(*s, kHead);
  Free_Nurbs_Surface(s);
  yv::Scoped_Surface_Pen pen(countMove, countDraw);
  moveCount = drawCount = 0;
  Draw_Nurbs_Surface(kHead);  // wireframe 10 x 10: 20 polylines of 10 points
  // Ten lines run along u and ten along w. A line takes one move and nine draws, and 20 times 9 is
  // 180.
  EXPECT_EQ(moveCount, 20);
  EXPECT_EQ(drawCount, 180);

  Facet_Nurbs_Surface(kHead);  // shading 20 x 20: 19 x 19 cells
  ASSERT_EQ(yv::facetPolygons().size(), 361u);
  const auto& q = yv::facetPolygons()[0];  // (1, 0), (1, 1), (0, 1), (0, 0)
  // The net spans 0 to 2 in x and 0 to 1 in y over 19 cells a side, so one step is 2/19 in x and
  // 1/19 in y.
  EXPECT_NEAR(q.x[0], 2.0 / 19, 1e-12);
  EXPECT_NEAR(q.y[1], 1.0 / 19, 1e-12);
  EXPECT_EQ(q.x[3], 0.0);
  EXPECT_EQ(q.y[3], 0.0);

  const int c = kPlaneChainBase + 7;
  // Both weights are 1, stored as 2.0. The separate head leaves the surface's chain untouched.
  writeChain(c, {2, 2, kOpenU, p[0], yv::singleWord(2.0), p[5], yv::singleWord(2.0), 0});
  moveCount = drawCount = 0;
  Draw_Nurbs_Curve(c);  // one span of the global density 7
  EXPECT_EQ(moveCount, 1);
  EXPECT_EQ(drawCount, 7);
}

TEST_F(NurbsEntity, PickEndsWhenTheUserEnds) {
  ASSERT_TRUE(yv::test::startDialogToolkit());
  yv::test::Plane_Clicks clicks;
  ASSERT_NO_FATAL_FAILURE(clicks.open());
  // The click is given before the pick because the pick runs to its end within one call. The 9s
  // below show that ending the pick really sets both results to 0.
  clicks.clickAt(50, 50, 2);  // the right button
  int plane = 9, head = 9;
  Pick_Nurbs_Entity(kSurfaceKind, plane, head);
  EXPECT_EQ(plane, 0);
  EXPECT_EQ(head, 0);
  clicks.close();
  yv::test::stopDialogToolkit();
}

}  // namespace
