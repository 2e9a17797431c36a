// The lightweight, 2D and multiline readers: what they put into the
// polyline vertex array and the polyline state words.
#include <gtest/gtest.h>

#include "exchange/tests/polyline_fixture.h"

namespace yv::test {
namespace {

struct Vertex_Case {
  const char* layer;
  int code;
  std::vector<Xyz> points;
  std::vector<double> bulges;
};

void expectArray(const Vertex_Case& c) {
  const std::vector<Rdwg_Vertex> got =
      Rdwg_Vertices.count > 0
          ? std::vector<Rdwg_Vertex>(Rdwg_Vertices.entries.begin(),
                                     Rdwg_Vertices.entries.begin() + Rdwg_Vertices.count)
          : std::vector<Rdwg_Vertex>{};
  std::vector<Xyz> points;
  std::vector<double> bulges;
  for (const Rdwg_Vertex& v : got) {
    points.push_back({v.x, v.y, v.z});
    bulges.push_back(v.bulge);
  }
  expectPoints(points, c.points, c.layer);
  ASSERT_EQ(bulges.size(), c.bulges.size()) << c.layer;
  for (std::size_t i = 0; i < bulges.size(); ++i)
    EXPECT_DOUBLE_EQ(bulges[i], c.bulges[i]) << c.layer << " vertex " << i;
}

using PolylineReaders = PolylineTest;

TEST_F(PolylineReaders, VertexArraysOfLightweightPolylines) {
  const Vertex_Case cases[] = {
      {"LW_OPEN3", ITYPE_LWPOLYLINE, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, {0, 0, 0}},
      // Bulges are kept as read, BulgeMinVal or not; the last vertex
      // starts no segment.
      {"LW_BULGED",
       ITYPE_LWPOLYLINE,
       {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}},
       {1.0, 0.005, -0.5, 0}},
      // Closed: the first vertex again, with bulge 0; the closing
      // segment's bulge stays on the last vertex read.
      {"LW_CLOSED",
       ITYPE_LWPOLYLINE,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}},
       {0, 0, 0, 0.3, 0}},
      {"LW_CLOSED_REPEAT",
       ITYPE_LWPOLYLINE,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}},
       {0, 0, 0, 0}},
      // The first of two equal vertices loses its bulge.
      {"LW_REPEAT",
       ITYPE_LWPOLYLINE,
       {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {9, 0, 0}},
       {0.5, 0, 0.2, 0}},
      {"LW_ELEV", ITYPE_LWPOLYLINE, {{0, 0, 5}, {10, 0, 5}}, {0, 0}},
  };
  for (const Vertex_Case& c : cases) {
    openFixture();
    ASSERT_EQ(seek(c.layer), c.code) << c.layer;
    expectArray(c);
  }
}

TEST_F(PolylineReaders, RunsOfEveryLength) {
  for (int n : {2, 3, 17, 100}) {
    Vertex_Case straight{"", ITYPE_LWPOLYLINE, {}, {}};
    Vertex_Case bulged{"", ITYPE_LWPOLYLINE, {}, {}};
    for (int i = 0; i < n; ++i) {
      straight.points.push_back({double(i), double((i % 2) * 3), 0});
      straight.bulges.push_back(0);
      bulged.points.push_back({double(i), 0, 0});
      bulged.bulges.push_back(i + 1 < n ? 0.5 : 0);
    }
    const std::string s = "LW_N" + std::to_string(n), b = "LW_B" + std::to_string(n);
    straight.layer = s.c_str();
    bulged.layer = b.c_str();
    openFixture();
    ASSERT_EQ(seek(s), ITYPE_LWPOLYLINE) << s;
    expectArray(straight);
    ASSERT_EQ(seek(b), ITYPE_LWPOLYLINE) << b;
    expectArray(bulged);
  }
}

TEST_F(PolylineReaders, WidthsOfLightweightPolylines) {
  struct Case {
    const char* layer;
    int constant, tapering;
    double defaultWidth;
    int realWidth;
  };
  const Case cases[] = {
      {"LW_OPEN3", 0, 0, 0, 0},
      {"LW_CONST", 1, 0, 2.0, 1},
      // The smallest of the widths is the default width.
      {"LW_TAPER", 0, 1, 1.0, 1},
      // Widths within 0.01 of each other: constant, the smallest.
      {"LW_ALIKE", 1, 0, 1.0, 1},
      {"LW_TWO", 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    openFixture();
    ASSERT_EQ(seek(c.layer), ITYPE_LWPOLYLINE) << c.layer;
    EXPECT_EQ(Rdwg_Polyline.constantWidth, c.constant) << c.layer;
    EXPECT_EQ(Rdwg_Polyline.tapering, c.tapering) << c.layer;
    EXPECT_DOUBLE_EQ(Rdwg_Current_Item.base[3], c.defaultWidth) << c.layer;
    EXPECT_EQ(Rdwg_Current_Item.realWidth, c.realWidth) << c.layer;
  }
  openFixture();
  ASSERT_EQ(seek("LW_TWO"), ITYPE_LWPOLYLINE);
  // A two-vertex polyline's single-segment widths are its first vertex's.
  EXPECT_DOUBLE_EQ(Rdwg_Polyline.singleWidths[0], 2.0);
  EXPECT_DOUBLE_EQ(Rdwg_Polyline.singleWidths[1], 4.0);
  ASSERT_EQ(Rdwg_Vertices.count, 2);
  EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[0].startWidth, 2.0);
  EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[0].endWidth, 4.0);
}

TEST_F(PolylineReaders, VertexArraysOfPolylinesAndMultilines) {
  const Vertex_Case cases[] = {
      // A bulge of exactly BulgeMinVal is straight; above it it is kept.
      {"P2_BULGE",
       ITYPE_LWPOLYLINE,
       {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}},
       {0, 0.011, -0.5, 0.3}},
      {"P2_CLOSED",
       ITYPE_LWPOLYLINE,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}},
       {0, 0, 0.4, 0}},
      {"P2_REPEAT",
       ITYPE_LWPOLYLINE,
       {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}},
       {0, 0, 0.6, 0}},
      // Multilines as their centre paths.
      {"ML_OPEN", ITYPE_MLINE, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 0, 0}},
      {"ML_CLOSED", ITYPE_MLINE, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}, {0, 0, 0, 0}},
  };
  for (const Vertex_Case& c : cases) {
    openFixture();
    ASSERT_EQ(seek(c.layer), c.code) << c.layer;
    expectArray(c);
  }
}

TEST_F(PolylineReaders, WidthsOfPolylineVertices) {
  openFixture();
  ASSERT_EQ(seek("P2_WIDTHS"), ITYPE_LWPOLYLINE);
  // The first vertex's start width and the second's end width.
  EXPECT_DOUBLE_EQ(Rdwg_Polyline.singleWidths[0], 2.0);
  EXPECT_DOUBLE_EQ(Rdwg_Polyline.singleWidths[1], 6.0);
  openFixture();
  ASSERT_EQ(seek("P2_DEFAULTW"), ITYPE_LWPOLYLINE);
  // Vertices without widths of their own have the header's.
  ASSERT_EQ(Rdwg_Vertices.count, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[i].startWidth, 1.5) << i;
    EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[i].endWidth, 1.5) << i;
  }
  EXPECT_EQ(Rdwg_Polyline.constantWidth, 1);
  EXPECT_DOUBLE_EQ(Rdwg_Current_Item.base[3], 1.5);
}

TEST_F(PolylineReaders, ItemCodeFromThePolylineFlags) {
  struct Case {
    const char* layer;
    int code;
  };
  const Case cases[] = {
      {"P2_BULGE", ITYPE_LWPOLYLINE},
      {"P2_FIT", ITYPE_BSPLINE_CURVE},
      {"P2_FIT_WIDE", ITYPE_WIDE_BSPLINE_CURVE},
      {"P3_OPEN", ITYPE_3DPOLYLINE},
      {"MESH_OPEN", ITYPE_POLYGON_MESH},
      {"PFACE", ITYPE_POLYFACE_MESH},
  };
  for (const Case& c : cases) {
    openFixture();
    EXPECT_EQ(seek(c.layer), c.code) << c.layer;
    // The header sets the degree of the curve a spline-fit polyline gives.
    EXPECT_EQ(Rdwg_Spline.degree, 3) << c.layer;
  }
}

// With UseSpecPolyWidths on, a closed two-arc polyline with a width is a
// ring and an open single wide segment a trace; off, both stay polylines.
TEST_F(PolylineReaders, DonutsAndSingleWideSegments) {
  struct Case {
    const char* layer;
    int spec;
    int code;
  };
  const Case cases[] = {
      {"LW_DONUT", 1, ITYPE_HATCH},      {"LW_DONUT", 0, ITYPE_LWPOLYLINE},
      {"LW_TWO", 1, ITYPE_TRACE},        {"LW_TWO", 0, ITYPE_LWPOLYLINE},
      {"P2_WIDTHS", 1, ITYPE_TRACE},     {"P2_WIDTHS", 0, ITYPE_LWPOLYLINE},
      {"LW_OPEN3", 1, ITYPE_LWPOLYLINE},
  };
  for (const Case& c : cases) {
    Dxf_Import_Settings.useSpecPolyWidths = c.spec;
    openFixture();
    EXPECT_EQ(seek(c.layer), c.code) << c.layer << " spec " << c.spec;
  }
  Dxf_Import_Settings.useSpecPolyWidths = 0;
}

// A constant width (group 43) beside widths of the vertices: the polyline
// is constant-width, and the vertices keep the widths they give.
TEST_F(PolylineReaders, ConstantWidthBesideVertexWidths) {
  open(drawing(groups({{0, "LWPOLYLINE"},
                       {8, "0"},
                       {90, "2"},
                       {70, "0"},
                       {43, "2.5"},
                       {10, "0"},
                       {20, "0"},
                       {40, "1"},
                       {41, "3"},
                       {10, "4"},
                       {20, "0"}})));
  ASSERT_EQ(next(), ITYPE_LWPOLYLINE);
  EXPECT_EQ(Rdwg_Polyline.constantWidth, 1);
  EXPECT_EQ(Rdwg_Polyline.tapering, 0);
  EXPECT_DOUBLE_EQ(Rdwg_Current_Item.base[3], 2.5);
  ASSERT_EQ(Rdwg_Vertices.count, 2);
  EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[0].startWidth, 1);
  EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[0].endWidth, 3);
  // The single-segment widths are the constant width.
  EXPECT_DOUBLE_EQ(Rdwg_Polyline.singleWidths[0], 2.5);
  EXPECT_DOUBLE_EQ(Rdwg_Polyline.singleWidths[1], 2.5);
}

// Polylines in object coordinates of the extrusion (0, 0, -1), which
// takes (x, y, z) to (-x, y, -z); 3D polylines are in world coordinates.
TEST_F(PolylineReaders, ExtrudedPolylinesInWorldCoordinates) {
  const std::string mirrored = groups({{210, "0"}, {220, "0"}, {230, "-1"}});
  const std::string vertex1 = groups({{0, "VERTEX"}, {8, "0"}, {10, "1"}, {20, "2"}, {30, "5"}});
  const std::string vertex2 = groups({{0, "VERTEX"}, {8, "0"}, {10, "3"}, {20, "4"}, {30, "5"}});
  const std::string seqend = groups({{0, "SEQEND"}, {8, "0"}});
  struct Case {
    const char* label;
    std::string entity;
    int code;
    std::vector<Xyz> points;
  };
  const Case cases[] = {
      {"LWPOLYLINE",
       groups({{0, "LWPOLYLINE"},
               {8, "0"},
               {90, "2"},
               {70, "0"},
               {38, "5"},
               {10, "1"},
               {20, "2"},
               {10, "3"},
               {20, "4"}}) +
           mirrored,
       ITYPE_LWPOLYLINE,
       {{-1, 2, -5}, {-3, 4, -5}}},
      {"2D POLYLINE",
       groups({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "5"}, {70, "0"}}) +
           mirrored + vertex1 + vertex2 + seqend,
       ITYPE_LWPOLYLINE,
       {{-1, 2, -5}, {-3, 4, -5}}},
      {"3D POLYLINE",
       groups({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "8"}}) +
           mirrored + vertex1 + vertex2 + seqend,
       ITYPE_3DPOLYLINE,
       {{1, 2, 5}, {3, 4, 5}}},
  };
  for (const Case& c : cases) {
    open(drawing(c.entity));
    ASSERT_EQ(next(), c.code) << c.label;
    std::vector<Xyz> got;
    if (c.code == ITYPE_3DPOLYLINE) {
      int more = -1;
      got = batch(more);
    } else {
      for (const Rdwg_Vertex& v : vertices()) got.push_back({v.x, v.y, v.z});
    }
    expectPoints(got, c.points, c.label);
  }
}

// Each array is handed out from its first vertex, wherever the segment
// accessors left the one before.
TEST_F(PolylineReaders, SegmentPositionStartsAtEachArray) {
  for (const char* layer : {"LW_OPEN3", "P2_BULGE", "ML_OPEN"}) {
    openFixture();
    Rdwg_Polyline.segmentPosition = 7;
    ASSERT_NE(seek(layer), ITYPE_EOF) << layer;
    EXPECT_EQ(Rdwg_Polyline.segmentPosition, 0) << layer;
  }
}

// An LWPOLYLINE and an MLINE whose declared counts lie: the arrays hold the
// vertices the entities have, and the difference is told once per import.
TEST_F(PolylineReaders, DeclaredCountsThatLie) {
  const std::string entities =
      groups({{0, "LWPOLYLINE"},
              {8, "0"},
              {90, "1000000"},
              {70, "0"},
              {10, "1"},
              {20, "2"},
              {10, "3"},
              {20, "4"},
              {10, "5"},
              {20, "6"}}) +
      groups({{0, "LWPOLYLINE"},
              {8, "0"},
              {90, "2000000000"},
              {70, "1"},
              {10, "0"},
              {20, "0"},
              {10, "7"},
              {20, "0"}}) +
      groups({{0, "LWPOLYLINE"}, {8, "0"}, {90, "4"}, {70, "0"}}) +
      groups({{0, "MLINE"}, {8, "0"},  {72, "99999999"}, {73, "2"}, {71, "0"}, {11, "1"},
              {21, "1"},    {31, "0"}, {12, "1"},        {22, "0"}, {32, "0"}, {13, "0"},
              {23, "1"},    {33, "0"}, {74, "2"},        {41, "0"}, {41, "0"}, {75, "0"},
              {11, "9"},    {21, "1"}, {31, "0"}}) +
      groups({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}});
  open(drawing(entities));
  ASSERT_EQ(next(), ITYPE_LWPOLYLINE);
  EXPECT_EQ(Rdwg_Vertices.count, 3);
  EXPECT_EQ(Rdwg_Polyline.countReported, 1);
  ASSERT_EQ(next(), ITYPE_LWPOLYLINE);
  // Closed: the first vertex again.
  EXPECT_EQ(Rdwg_Vertices.count, 3);
  EXPECT_EQ(static_cast<int>(Rdwg_Vertices.entries.size()), 3);
  // The vertex-less one is passed over; the multiline's vertices are the
  // two points 11/21/31, whatever group 72 says.
  ASSERT_EQ(next(), ITYPE_MLINE);
  ASSERT_EQ(Rdwg_Vertices.count, 2);
  EXPECT_DOUBLE_EQ(Rdwg_Vertices.entries[1].x, 9);
  EXPECT_LE(Rdwg_Vertices.entries.size(), 4u);
  EXPECT_EQ(Rdwg_Polyline.countReported, 1);
  EXPECT_EQ(next(), ITYPE_LINE_CHAIN);
}

// A POLYLINE followed at once by its SEQEND is not translated; a damaged
// one whose vertices end without SEQEND gives up what it has, and the
// entity after it is read.
TEST_F(PolylineReaders, EmptyAndUnendedPolylines) {
  Dxf_Import_Settings.chainLines = 0;
  const std::string vertex = groups({{0, "VERTEX"}, {8, "0"}, {10, "1"}, {20, "2"}, {30, "0"}});
  const std::string entities =
      groups({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "0"}}) +
      groups({{0, "SEQEND"}, {8, "0"}}) +
      groups({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}}) +
      groups({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "0"}}) +
      vertex + vertex + groups({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "0"}});
  open(drawing(entities));
  EXPECT_EQ(next(), ITYPE_LINE);
  EXPECT_EQ(next(), ITYPE_LWPOLYLINE);
  EXPECT_EQ(Rdwg_Vertices.count, 2);
  EXPECT_EQ(next(), ITYPE_LINE);
  EXPECT_DOUBLE_EQ(Rdwg_Outputs.line[3], 5);
  EXPECT_EQ(next(), ITYPE_ENDSEC);
}

TEST_F(PolylineReaders, RepeatsDropped) {
  struct Case {
    const char* label;
    std::vector<double> points;
    std::vector<double> kept;
  };
  const Case cases[] = {
      {"none", {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}},
      {"runs", {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0}, {0, 0, 0, 1, 0, 0, 2, 0, 0}},
      // Only equal points go: a difference in z alone keeps both.
      {"z differs", {0, 0, 0, 0, 0, 1e-12}, {0, 0, 0, 0, 0, 1e-12}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> points = c.points;
    int count = static_cast<int>(points.size() / 3);
    rdwg_drop_repeats(points, count);
    EXPECT_EQ(points, c.kept) << c.label;
    EXPECT_EQ(count, static_cast<int>(c.kept.size() / 3)) << c.label;
  }
  // After a SPLINE the next list is left alone once.
  Rdwg_Spline.keepRepeatsOnce = 1;
  std::vector<double> points = {0, 0, 0, 0, 0, 0};
  int count = 2;
  rdwg_drop_repeats(points, count);
  EXPECT_EQ(count, 2);
  rdwg_drop_repeats(points, count);
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace yv::test
