#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/model_entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_entities.h"
#include "geometry/poly_scan.h"
#include "database/clear_drawing.h"
#include "database/layers.h"
#include "database/visibility.h"
#include "graphics/interrupt_polling.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "graphics/zbuffer_device.h"
#include "solids/hidden_line.h"
#include "geometry/tests/drawing_fixture.h"
#include "geometry/vector_library.h"

namespace {

using namespace yv::nurbs;

std::vector<std::vector<double>> points;
void keep(double x, double y, double z) { points.push_back({x, y, z}); }

class NurbsConstruction : public yv::test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Nurbs_Display = Nurbs_Display_Settings{};
    points.clear();
  }
  static Nurbs_Curve* line(double x0, double z0, double x1, double z1, int extraFlags = 0) {
    Nurbs_Control_Point* c = New_Nurbs_Controls(2);
    c[0] = {x0, 0, z0, 1};
    c[1] = {x1, 0, z1, 1};
    return New_Nurbs_Curve(c, 2, kOpenU | extraFlags, 2);
  }
  static Nurbs_Surface* evaluate(Nurbs_Surface* s, int su, int sw) {
    Allocate_Nurbs_Grid(*s, su, sw);
    Evaluate_Nurbs_Grid(*s, su, sw);
    return s;
  }
};

TEST_F(NurbsConstruction, RationalCircleIsRound) {
  const double centre[3] = {1, 2, 3}, start[3] = {4, 2, 3}, third[3] = {1, 2, 10};
  Nurbs_Curve* c = Circle_Nurbs_Curve(centre, start, third);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->n, 9);
  EXPECT_EQ(c->flags, kNonuniformU);
  EXPECT_EQ(c->controls[1].weight, yv::kCornerWeight);
  EXPECT_EQ(c->knots[11], 4.0);
  c->flags |= kCurveOwnDensity;
  c->density = 5;
  ASSERT_EQ(Walk_Nurbs_Curve(*c, 0, 8, keep, keep), 1);
  ASSERT_EQ(points.size(), 41u);
  for (const auto& p : points) {
    EXPECT_NEAR(std::hypot(p[0] - 1, p[2] - 3), 3.0, 1e-9);
    EXPECT_NEAR(p[1], 2.0, 1e-12);
  }
  Free_Nurbs_Curve(c);
  EXPECT_EQ(Circle_Nurbs_Curve(centre, start, start), nullptr) << "collinear";
}

TEST_F(NurbsConstruction, RevolvedLineIsACylinder) {
  Nurbs_Curve* c = line(2, 0, 2, 5);
  const double a[3] = {0, 0, 0}, b[3] = {0, 0, 1};
  std::string error;
  Nurbs_Surface* s = yv::revolveNurbsCurve(*c, a, b, error);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->n_w, 9);
  EXPECT_EQ(s->order_w, 3);
  EXPECT_EQ(s->flags, kOpenU | kNonuniformW | kRevolvedLine);
  EXPECT_EQ(s->line[5], 1.0);
  evaluate(s, 3, 17);
  for (int i = 0; i < 3 * 17; ++i)
    EXPECT_NEAR(std::hypot(s->grid[3 * i], s->grid[3 * i + 1]), 2.0, 1e-9) << i;
  EXPECT_NEAR(s->grid[3 * (2 * 17) + 2], 5.0, 1e-9);
  Free_Nurbs_Surface(s);
  EXPECT_EQ(yv::revolveNurbsCurve(*c, a, a, error), nullptr);
  EXPECT_EQ(error, "Line of rotation undefined:");
  Free_Nurbs_Curve(c);
}

TEST_F(NurbsConstruction, LiftAndLoft) {
  Nurbs_Curve* c = line(0, 0, 4, 0, kCurveOwnDensity);
  const double a[3] = {0, 0, 0}, b[3] = {0, 6, 0};
  std::string error;
  Nurbs_Surface* s = yv::liftNurbsCurve(*c, 4, 3, false, a, b, error);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->n_u * 10 + s->n_w, 42);
  EXPECT_EQ(s->flags, kOpenU | kOpenW | kLiftLine) << "only the curve's knot bits go across";
  EXPECT_EQ(s->controls[2 * 2 + 1].y, 4.0) << "row i is shifted by i / 3 of the line";
  Free_Nurbs_Surface(s);
  struct Refused {
    int copies, order;
  };
  for (Refused r : {Refused{2, 3}, Refused{1, 2}, Refused{1001, 2}, Refused{5, 100}}) {
    EXPECT_EQ(yv::liftNurbsCurve(*c, r.copies, r.order, true, a, b, error), nullptr) << r.copies;
  }
  EXPECT_EQ(yv::liftNurbsCurve(*c, 4, 2, true, a, a, error), nullptr);
  EXPECT_EQ(error, "Line of lift undefined:");

  Nurbs_Curve* d = line(0, 3, 4, 3, kCurveOwnDensity);
  s = yv::loftNurbsCurves({c, d}, error);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->order_u, 2);
  EXPECT_EQ(s->flags, kOpenU | kOpenW) << "the curves' own-density bit stays behind";
  EXPECT_EQ(s->controls[3].z, 3.0);
  Free_Nurbs_Surface(s);
  EXPECT_EQ(yv::loftNurbsCurves({c}, error), nullptr);
  EXPECT_EQ(error, "Lofting of rational B-spline curves aborted");
  Nurbs_Control_Point* three = New_Nurbs_Controls(3);
  Nurbs_Curve* e = New_Nurbs_Curve(three, 3, kOpenU, 2);
  EXPECT_EQ(yv::loftNurbsCurves({c, e}, error), nullptr) << "control counts differ";
  Free_Nurbs_Curve(c);
  Free_Nurbs_Curve(d);
  Free_Nurbs_Curve(e);
}

TEST_F(NurbsConstruction, SurfaceFromPointsIsAStoredPlane) {
  std::vector<int> p;
  for (int i = 0; i < 6; ++i) p.push_back(point(i % 3, i / 3, 0));
  ASSERT_EQ(Nurbs_Surface_From_Points(2, 3, 2, 3, p.data()), 1);
  const int plane = Drawing_Counts.highest(yv::kPlaneClass);
  Load_Plane(plane);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch], -963);
  const auto words = chainWords(plane + kPlaneChainBase);
  ASSERT_GE(words.size(), 11u);
  EXPECT_EQ(std::vector<int>(words.begin(), words.begin() + 5),
            (std::vector<int>{2, 3, 2, 3, 0x44}));
  EXPECT_EQ(words[10], p[5]);
  EXPECT_EQ(Current.plane.rec.extents(yv::plane::kExtents).v[0], 2.0) << "extents over the points";
  EXPECT_EQ(Nurbs_Surface_From_Points(2, 3, 1, 3, p.data()), 0) << "order 1";

  Nurbs_Control_Point controls[4] = {{0, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 1}, {1, 1, 1, 1}};
  const int before = Drawing_Counts.highest(yv::kPointClass);
  ASSERT_EQ(Nurbs_Surface_From_Controls(0x44, 2, 2, 2, 2, controls), 1);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), before + 4) << "every control a new point";
  int head = Drawing_Counts.highest(yv::kPlaneClass) + kPlaneChainBase;
  Nurbs_Surface* s = Read_Nurbs_Surface(head);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->controls[1].weight, 2.0);
  EXPECT_EQ(s->controls[3].z, 1.0);
  Free_Nurbs_Surface(s);
}

TEST_F(NurbsConstruction, CloneTransformAndControlNet) {
  Nurbs_Curve* c = line(1, 0, 1, 2);
  const double a[3] = {0, 0, 0}, b[3] = {0, 0, 1};
  std::string error;
  Nurbs_Surface* s = yv::revolveNurbsCurve(*c, a, b, error);
  double m[16];
  Mat4_Identity(m);
  Mat4_Translate(m, 10, 0, 0);
  Nurbs_Surface* t = Transform_Nurbs_Surface(*s, m);
  EXPECT_EQ(t->controls[0].x, s->controls[0].x + 10);
  EXPECT_EQ(t->knots_w[5], 2.0);
  EXPECT_NE(t->knots_w, s->knots_w);
  Draw_Control_Net(*t, keep, keep);
  EXPECT_EQ(points.size(), 2u * 9 * 2);
  Free_Nurbs_Surface(t);
  Free_Nurbs_Surface(s);
  Free_Nurbs_Curve(c);
}

}  // namespace

namespace {
TEST_F(NurbsConstruction, ShadedSurfaceGoesThroughTheDepthPass) {
  std::vector<int> p;
  for (int i = 0; i < 4; ++i) p.push_back(point(2 + 20 * (i % 2), 2 + 10 * (i / 2), 0));
  ASSERT_EQ(Nurbs_Surface_From_Points(2, 2, 2, 2, p.data()), 1);
  yv::resetDeviceImage(40, 30);
  ASSERT_EQ(Begin_Surface_Depth_Pass(), 1);
  Shade_Nurbs_Surface(Drawing_Counts.highest(yv::kPlaneClass));
  EXPECT_EQ(yv::depthPassPixels(), 20 * 10) << "the cells tile the 20 x 10 quadrilateral";
  End_Surface_Depth_Pass();
}
}  // namespace

namespace {
// The shading pass over the drawing takes every shown surface plane, and
// while the hidden-line view builds facets it leaves out construction planes.
struct Shading_Case {
  const char* what;
  int styleHighHalf;  // the second surface's style word high half
  int hiddenLineSwitch;
  bool hidden;  // the second surface is marked hidden
  int pixels;   // of the depth pass: 100 the first surface alone, 180 both
};

class ShadingPass : public NurbsConstruction, public ::testing::WithParamInterface<Shading_Case> {};

TEST_P(ShadingPass, ShadesTheShownSurfacesOnly) {
  const Shading_Case& c = GetParam();
  Reset_Pens_And_Layers();
  // Two 10 x 10 surfaces side by side.
  for (int s = 0; s < 2; ++s) {
    std::vector<int> p;
    for (int i = 0; i < 4; ++i) p.push_back(point(2 + 20 * s + 10 * (i % 2), 2 + 10 * (i / 2), 0));
    ASSERT_EQ(Nurbs_Surface_From_Points(2, 2, 2, 2, p.data()), 1);
  }
  const int second = Drawing_Counts.highest(yv::kPlaneClass);
  // The surfaces' layer is shown.
  Load_Plane(second);
  Layer_Table.state[Layer_Of_Word(Current.plane.rec.w[yv::plane::kLayer])] = 1;
  int& style = Current.plane.rec.w[yv::plane::kStyle];
  style = (style & 0xFFFF) | (c.styleHighHalf << 16);
  if (c.hidden) style = -style;
  Put_Plane(second);
  Hidden_Line_Switch = c.hiddenLineSwitch;
  ASSERT_EQ(Is_Entity_Hidden(yv::kPlaneClass, 1), 0) << "the first surface is shown";
  int interrupted = 0;
  Check_Interrupt(interrupted);
  ASSERT_EQ(interrupted, 0);
  yv::resetDeviceImage(40, 30);
  ASSERT_EQ(Begin_Surface_Depth_Pass(), 1);
  Shade_Bspline_Surfaces();
  EXPECT_EQ(yv::depthPassPixels(), c.pixels) << c.what;
  EXPECT_EQ(Shaded_Compound_Kind, 63) << c.what;
  End_Surface_Depth_Pass();
  Hidden_Line_Switch = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShadingPass,
    ::testing::Values(Shading_Case{"both shown", 0, 0, false, 180},
                      Shading_Case{"the second hidden", 0, 0, true, 100},
                      Shading_Case{"a construction plane in the hidden-line view", 1, 1, false,
                                   100},
                      Shading_Case{"a construction plane in the plain view", 1, 0, false, 180},
                      Shading_Case{"another high half in the hidden-line view", 2, 1, false, 180}));

TEST_F(NurbsConstruction, ThePlanesPenBecomesCurrentForItsShading) {
  std::vector<int> p;
  for (int i = 0; i < 4; ++i) p.push_back(point(2 + 10 * (i % 2), 2 + 10 * (i / 2), 0));
  ASSERT_EQ(Nurbs_Surface_From_Points(2, 2, 2, 2, p.data()), 1);
  const int plane = Drawing_Counts.highest(yv::kPlaneClass);
  Load_Plane(plane);
  // Pen 7, line style 3.
  Current.plane.rec.w[yv::plane::kStyle] = 7 | (3 << 11);
  Put_Plane(plane);
  Pen_State.lineStyleCode = 0;
  int pen = 0;
  Apply_Plane_Attributes(plane, pen);
  EXPECT_EQ(pen, 7);
  EXPECT_EQ(Pen_State.lineStyleCode, 3) << "the plane's style word is the current one";
}
}  // namespace
