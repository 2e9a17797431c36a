// The SPLINE reader on drawings ezdxf wrote (data/write_spline_fixture.py):
// control points against fit points, the degree word, closed splines
// sampled into polylines, MaxSplineSegs, non-planar splines, and SPLINEs
// with damaged counts and degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exchange/curve_readers.h"
#include "exchange/import_items.h"
#include "exchange/spline_fit.h"
#include "exchange/tests/cubic_evaluation.h"
#include "exchange/tests/spline_reader_fixture.h"

namespace yv::test {
namespace {

// Reads SPLINE entities from a fixture drawing or from hand-written groups and checks the item
// code, the vertices and the spline words they leave. Most fixture tests copy the whole drawing
// with readAll and look items up by layer, since the globals hold one item at a time. The damaged
// and hand-written cases step with next() and look at the globals directly. The last test calls
// rdwg_read_spline itself, so that it can set the base point between the walk and the read.
constexpr double kTolerance = 1e-9;

class SplineReaders : public SplineReaderTest {};

// Which points a SPLINE delivers depends on what it holds. CONTROL_4_FIT_5 has enough control
// points, so its fit points are ignored; FIT_ONLY has 6 fit points and gets 6 + 2 = 8 control
// points. Closed and non-planar splines arrive as polylines instead of splines.
TEST_F(SplineReaders, PointsDegreeAndDeliveryOfEachSpline) {
  struct Case {
    const char* layer;
    int code;
    int count;
    int degree;
    int converted, closedSampled, nonPlanar;
  };
  const Case cases[] = {
      {"DEGREE_2", ITYPE_SPLINE, 6, 3, 0, 0, 0},
      {"CONTROL_13", ITYPE_SPLINE, 13, 5, 0, 0, 0},
      // Fewer than 4 control points and more than 2 fit points: the
      // control points of the cubic through the 5 fit points.
      {"CONTROL_3_FIT_5", ITYPE_SPLINE, 7, 3, 0, 0, 0},
      {"CONTROL_4_FIT_5", ITYPE_SPLINE, 4, 3, 0, 0, 0},
      {"FIT_ONLY", ITYPE_SPLINE, 8, 3, 0, 0, 0},
      // 10 vertices with the closing copy, 12 samples each; 9 vertices, 15 each.
      {"CLOSED_9", ITYPE_LWPOLYLINE, 120, 3, 0, 1, 0},
      {"CLOSED_8", ITYPE_LWPOLYLINE, 135, 3, 0, 1, 0},
      {"NON_PLANAR", ITYPE_LWPOLYLINE, 4, 3, 0, 0, 1},
      // Above MaxSplineSegs (64): the points as they are, flagged as points
      // to pass through.
      {"CONTROL_70", ITYPE_SPLINE, 70, 5, 1, 0, 0},
      {"FIT_70", ITYPE_SPLINE, 70, 3, 1, 0, 0},
  };
  open(fixtureText("splines_ac1015.dxf"));
  const std::vector<Read_Spline> read = readAll();
  for (const Case& c : cases) {
    // The pointer leads into the vector read, which must stay alive and unchanged while it is
    // used.
    const Read_Spline* r = onLayer(read, c.layer);
    ASSERT_NE(r, nullptr) << c.layer;
    EXPECT_EQ(r->code, c.code) << c.layer;
    EXPECT_EQ(static_cast<int>(r->vertices.size()), c.count) << c.layer;
    EXPECT_EQ(r->degree, c.degree) << c.layer;
    EXPECT_EQ(r->converted, c.converted) << c.layer;
    EXPECT_EQ(r->closedSampled, c.closedSampled) << c.layer;
    EXPECT_EQ(r->nonPlanar, c.nonPlanar) << c.layer;
  }
  // An intact drawing writes no message. The streamed front() is evaluated only when the check
  // fails, so it never runs on an empty list.
  EXPECT_TRUE(lines().empty()) << lines().front();
}

TEST_F(SplineReaders, ControlPointsAreTakenAsTheyStand) {
  open(fixtureText("splines_ac1015.dxf"));
  const std::vector<Read_Spline> read = readAll();
  const Read_Spline* r = onLayer(read, "CONTROL_4_FIT_5");
  ASSERT_NE(r, nullptr);
  const double want[4][2] = {{0, 0}, {3, 5}, {7, 5}, {10, 0}};
  // Stops the test before the loop indexes four vertices that might not be there.
  ASSERT_EQ(r->vertices.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(r->vertices[i].x, want[i][0]) << i;
    EXPECT_DOUBLE_EQ(r->vertices[i].y, want[i][1]) << i;
    EXPECT_DOUBLE_EQ(r->vertices[i].bulge, 0) << i;
  }
}

// The delivered vertices are control points, so they are not compared with the fit points
// themselves. The curve is evaluated at the chord-length knots instead, where fit point j has knot
// j + 3.
TEST_F(SplineReaders, FittedSplinesPassThroughTheirFitPoints) {
  struct Case {
    const char* layer;
    std::vector<double> fit;
  };
  const Case cases[] = {
      {"CONTROL_3_FIT_5", {0, 0, 0, 2, 3, 0, 5, 4, 0, 8, 2, 0, 10, 0, 0}},
      {"FIT_ONLY", {0, 0, 0, 3, 4, 0, 7, 1, 0, 9, 6, 0, 12, 2, 0, 15, 5, 0}},
  };
  open(fixtureText("splines_ac1015.dxf"));
  const std::vector<Read_Spline> read = readAll();
  for (const Case& c : cases) {
    const Read_Spline* r = onLayer(read, c.layer);
    ASSERT_NE(r, nullptr) << c.layer;
    std::vector<double> control;
    for (const Rdwg_Vertex& v : r->vertices) control.insert(control.end(), {v.x, v.y, v.z});
    const std::vector<double> knots = chordKnots(c.fit);
    const int n = static_cast<int>(c.fit.size() / 3);
    // The knots are made for n + 2 control points; with another count the evaluation below would
    // pair points and knots wrongly.
    ASSERT_EQ(static_cast<int>(r->vertices.size()), n + 2) << c.layer;
    for (int j = 0; j < n; ++j) {
      const auto p = cubicAt(control, knots, j == 0 ? 0.0 : knots[static_cast<std::size_t>(j + 3)]);
      for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(p[a], c.fit[3 * j + a], 1e-6) << c.layer << ", fit point " << j;
    }
  }
}

TEST_F(SplineReaders, ClosedSplinesAreSampledFromStartBackToStart) {
  struct Case {
    const char* layer;
    int controlPoints;
  };
  const Case cases[] = {{"CLOSED_9", 9}, {"CLOSED_8", 8}};
  open(fixtureText("splines_ac1015.dxf"));
  const std::vector<Read_Spline> read = readAll();
  for (const Case& c : cases) {
    const Read_Spline* r = onLayer(read, c.layer);
    ASSERT_NE(r, nullptr) << c.layer;
    // front() and back() below need at least one vertex.
    ASSERT_FALSE(r->vertices.empty()) << c.layer;
    // The control points lie on a circle of radius 5 about the origin:
    // the first one starts and ends the polyline, and every sample lies
    // inside the control polygon's circle and outside half of it.
    EXPECT_NEAR(r->vertices.front().x, 5, kTolerance) << c.layer;
    EXPECT_NEAR(r->vertices.front().y, 0, kTolerance) << c.layer;
    EXPECT_NEAR(r->vertices.back().x, 5, kTolerance) << c.layer;
    EXPECT_NEAR(r->vertices.back().y, 0, kTolerance) << c.layer;
    for (const Rdwg_Vertex& v : r->vertices) {
      const double radius = std::hypot(v.x, v.y);
      // A B-spline stays within the convex hull of its control points, so no sample can lie
      // farther out than their circle.
      EXPECT_LE(radius, 5 + kTolerance) << c.layer;
      EXPECT_GE(radius, 2.5) << c.layer;
      EXPECT_DOUBLE_EQ(v.bulge, 0) << c.layer;
    }
  }
}

// A limit counts as passed only when the points outnumber it. CONTROL_4_FIT_5 at limit 4 shows
// that the fit points count too: its 4 control points are not above the limit, but its 5 fit
// points are, and those 5 are delivered. FIT_ONLY at 5 likewise gives its 6 fit points, not 8
// control points.
TEST_F(SplineReaders, MaxSplineSegsCountsThePointsHeld) {
  struct Case {
    int maxSegs;
    const char* layer;
    int count;
    int converted;
  };
  const Case cases[] = {
      {80, "CONTROL_70", 70, 0},  // a B-spline of its control points
      {80, "FIT_70", 72, 0},      // fitted: 70 fit points, 72 control points
      {70, "CONTROL_70", 70, 0},  // at the limit is not above it
      {12, "CONTROL_13", 13, 1},    {5, "FIT_ONLY", 6, 1},  // the fit points themselves
      {4, "CONTROL_4_FIT_5", 5, 1},                         // 5 fit points above 4
  };
  for (const Case& c : cases) {
    // Set before the drawing is read, as the reader consults it for each SPLINE; the fixture's
    // TearDown puts the old value back.
    Dxf_Import_Settings.maxSplineSegs = c.maxSegs;
    open(fixtureText("splines_ac1015.dxf"));
    const std::vector<Read_Spline> read = readAll();
    const Read_Spline* r = onLayer(read, c.layer);
    ASSERT_NE(r, nullptr) << c.layer;
    EXPECT_EQ(static_cast<int>(r->vertices.size()), c.count) << c.maxSegs << " " << c.layer;
    EXPECT_EQ(r->converted, c.converted) << c.maxSegs << " " << c.layer;
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

// A SPLINE of the given groups after the layer, in an R12 drawing.
std::string splineEntity(const std::string& body) {
  return groups({{0, "SPLINE"}, {8, "0"}}) + body;
}

// A zigzag with x = i and y alternating between 0 and 1. All points share one z, so the spline
// stays planar.
std::string controlPoints(int n, double z = 0) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += groups({{10, std::to_string(i)}, {20, std::to_string(i % 2)}, {30, std::to_string(z)}});
  return text;
}

// Group codes 11, 21 and 31 mark fit points, where 10, 20 and 30 mark control points. The y values
// repeat 0, 1, 4, 4, 1.
std::string fitPoints(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += groups({{11, std::to_string(i)}, {21, std::to_string((i * i) % 5)}, {31, "0"}});
  return text;
}

// The points found count, not the declared numbers. A degree of 0 or below becomes 3, and one too
// high is cut to 9 or to one less than the vertices, whichever is smaller: 12 points give 9, 3
// points give 2. Closed splines count the closing copy, so 4 points make 5 vertices, degree 4 and
// 5 * 15 = 75 samples.
TEST_F(SplineReaders, DamagedCountsAndDegreesGiveBoundedCurvesOrNone) {
  struct Case {
    const char* label;
    std::string body;
    int code;   // the item delivered, ITYPE_ENDSEC when the SPLINE was skipped
    int count;  // vertices
    int degree;
  };
  const Case cases[] = {
      {"declared counts far above the points held",
       groups({{70, "0"}, {71, "3"}, {72, "2000000000"}, {73, "2000000000"}, {74, "99999"}}) +
           controlPoints(5),
       ITYPE_SPLINE, 5, 3},
      {"declared counts below the points held",
       groups({{70, "0"}, {71, "3"}, {72, "0"}, {73, "1"}, {74, "0"}}) + controlPoints(6),
       ITYPE_SPLINE, 6, 3},
      {"negative declared counts", groups({{71, "3"}, {73, "-7"}}) + controlPoints(4), ITYPE_SPLINE,
       4, 3},
      {"degree 0", groups({{71, "0"}}) + controlPoints(5), ITYPE_SPLINE, 5, 3},
      {"negative degree", groups({{71, "-40"}}) + controlPoints(5), ITYPE_SPLINE, 5, 3},
      {"degree 30", groups({{71, "30"}}) + controlPoints(12), ITYPE_SPLINE, 12, 9},
      {"degree above the points", groups({{71, "7"}}) + controlPoints(3), ITYPE_SPLINE, 3, 2},
      {"degree 30, closed, few points", groups({{70, "1"}, {71, "30"}}) + controlPoints(4),
       ITYPE_LWPOLYLINE, 75, 4},
      {"two control points, closed", groups({{70, "1"}, {71, "3"}}) + controlPoints(2),
       ITYPE_LWPOLYLINE, 45, 2},
      {"no points at all", groups({{70, "0"}, {71, "3"}, {73, "4"}}), ITYPE_ENDSEC, 0, 0},
      {"a single control point", groups({{71, "3"}}) + controlPoints(1), ITYPE_ENDSEC, 0, 0},
      {"a single fit point", groups({{71, "3"}}) + fitPoints(1), ITYPE_ENDSEC, 0, 0},
      {"fit points all in one place",
       groups({{71, "3"}}) + groups({{11, "1"},
                                     {21, "1"},
                                     {31, "0"},
                                     {11, "1"},
                                     {21, "1"},
                                     {31, "0"},
                                     {11, "1"},
                                     {21, "1"},
                                     {31, "0"}}),
       ITYPE_ENDSEC, 0, 0},
      {"y and z groups before any x", groups({{71, "3"}, {20, "5"}, {30, "1"}}) + controlPoints(4),
       ITYPE_SPLINE, 4, 3},
  };
  for (const Case& c : cases) {
    // The POINT behind the SPLINE shows that a skipped one does not take the following entity with
    // it.
    open(drawing(splineEntity(c.body) + groups({{0, "POINT"}, {8, "0"}, {10, "0"}, {20, "0"}})));
    const int code = next();
    if (c.code == ITYPE_ENDSEC) {
      // The SPLINE is passed over: the POINT after it comes next.
      EXPECT_EQ(code, ITYPE_POINT) << c.label;
    } else {
      EXPECT_EQ(code, c.code) << c.label;
      EXPECT_EQ(Rdwg_Vertices.count, c.count) << c.label;
      EXPECT_EQ(Rdwg_Spline.degree, c.degree) << c.label;
      // Looks at each coordinate, since a bad degree or count could leave the vertex count right
      // and still yield NaN or infinity.
      for (int i = 0; i < Rdwg_Vertices.count; ++i) {
        const Rdwg_Vertex& v = Rdwg_Vertices.entries[static_cast<std::size_t>(i)];
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
            << c.label << ", vertex " << i;
      }
    }
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

// Each SPLINE declares 40 control points and holds 5. All three are still delivered, but they
// share a single message.
TEST_F(SplineReaders, ADifferingDeclaredCountIsToldOncePerImport) {
  const std::string damaged = splineEntity(groups({{71, "3"}, {73, "40"}}) + controlPoints(5));
  open(drawing(damaged + damaged + damaged));
  EXPECT_EQ(next(), ITYPE_SPLINE);
  EXPECT_EQ(next(), ITYPE_SPLINE);
  EXPECT_EQ(next(), ITYPE_SPLINE);
  // Asserted, because the next line reads the first message.
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_NE(lines()[0].find("SPLINE"), std::string::npos) << lines()[0];
  adCloseFile(Dwg_Handle_Table.drawing);
  Dwg_Handle_Table.drawing = nullptr;
  // The next import tells it again.
  yv::clearTextWindowLines();
  // The window was emptied before this, so the one line counted below must come from this second
  // import.
  open(drawing(damaged));
  EXPECT_EQ(next(), ITYPE_SPLINE);
  EXPECT_EQ(lines().size(), 1u);
}

// Unlike the vertices of a POLYLINE, the points are not turned by the extrusion: with -Z, point 1
// would otherwise read (-1, 1, -1.5) instead of (1, 1, 1.5).
TEST_F(SplineReaders, AnExtrudedSplineKeepsItsWorldPointsAndGetsRotationAngles) {
  // SPLINE points are world points: the extrusion only gives the angles.
  open(drawing(splineEntity(groups({{71, "3"}, {210, "0"}, {220, "0"}, {230, "-1"}}) +
                            controlPoints(4, 1.5))));
  ASSERT_EQ(next(), ITYPE_SPLINE);
  ASSERT_EQ(Rdwg_Vertices.count, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[i].x, i) << i;
    EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[i].y, i % 2) << i;
    EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[i].z, 1.5) << i;
  }
  const double* a = Rdwg_Entity_Words.angles;
  EXPECT_TRUE(a[0] != 0 || a[1] != 0 || a[2] != 0);
}

// The reader subtracts the base on each axis: control point 3 at (3, 1, 2) with base (1, -1, 2)
// becomes (2, 2, 0).
TEST_F(SplineReaders, VerticesAreMinusTheBasePoint) {
  open(drawing(splineEntity(groups({{71, "3"}}) + controlPoints(4, 2.0))));
  ASSERT_TRUE(onFirst(AD_ENT_SPLINE));
  // The base has to be in place before rdwg_read_spline runs, because the vertices are stored with
  // it already taken off.
  Rdwg_Current_Item.base[0] = 1;
  Rdwg_Current_Item.base[1] = -1;
  Rdwg_Current_Item.base[2] = 2;
  int error = 0;
  ASSERT_EQ(rdwg_read_spline(error), 0);
  ASSERT_EQ(Rdwg_Vertices.count, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[i].x, i - 1.0) << i;
    EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[i].y, i % 2 + 1.0) << i;
    EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[i].z, 0.0) << i;
  }
}

}  // namespace
}  // namespace yv::test
