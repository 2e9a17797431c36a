// WIPEOUT entities of a drawing ezdxf wrote (data/write_objects_fixture.py)
// read through the item dispatcher: each makes a closed frame polyline on
// the layer WIPEOUT_FRAMES (off, as the drawing's WIPEOUTVARIABLES says)
// and a covering plane of fill code 14 over the boundary's points; a
// boundary already closed is not closed twice; hostile clip lists make
// nothing and never read past the record.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "exchange/dxf_import_state.h"
#include "exchange/hatch_boundary.h"
#include "exchange/import_session_state.h"
#include "exchange/raster_entities.h"
#include "exchange/tests/reader_fixture.h"

namespace {

using yv::test::fixture;
using XY = std::array<double, 2>;

class Wipeouts : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    Rdwg_Raster_State = {};
    Rdwg_Hatch = {};
    Dxf_Import_State.tolerance = kDxfPointTolerance;
  }
  void TearDown() override {
    Rdwg_Raster_State = {};
    Rdwg_Hatch = {};
    ReaderTest::TearDown();
  }
  // Reads every item of the drawing; the wipeouts make their own records.
  void readAll(const std::string& text) {
    open(text);
    rdwg_scan_objects();
    for (int i = 0; i < 200; ++i) {
      const int code = next();
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
    }
  }
  static int highest(int cls) { return Drawing_Counts.highest(cls); }
  // The planes in use (a dropped one is marked free).
  static int livePlanes() {
    int live = 0;
    for (int n = 1; n <= highest(yv::kPlaneClass); ++n) {
      Load_Plane(n);
      if (Current.plane.rec.w[yv::plane::kStyle] != -9999) ++live;
    }
    return live;
  }
  static std::vector<XY> pointsOf(const std::vector<int>& numbers) {
    std::vector<XY> out;
    for (const int n : numbers) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(n < 0 ? -n : n, x, y, z);
      out.push_back({x, y});
    }
    return out;
  }
  static std::vector<int> planeChain(int n) { return yv::chainWords(n + Chains.planeOffset); }
  static std::vector<int> curveChain(int n) { return yv::chainWords(n + Chains.curveOffset); }
};

void expectPoints(const std::vector<XY>& got, const std::vector<XY>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i][0], want[i][0], 1e-9) << what << " " << i;
    EXPECT_NEAR(got[i][1], want[i][1], 1e-9) << what << " " << i;
  }
}

TEST_F(Wipeouts, EachBecomesAFrameAndACoveringPlane) {
  readAll(fixture("wipeouts_ac1015.dxf"));
  ASSERT_EQ(Rdwg_Raster_State.clipRows.size(), 2u);
  // The rectangle of two corners and the polygon of four unrepeated
  // vertices, in drawing units.
  struct Case {
    const char* what;
    std::vector<XY> boundary;
  };
  const Case cases[] = {
      {"rectangle", {{0, 0}, {0, 6}, {10, 6}, {10, 0}, {0, 0}}},
      {"polygon", {{14, 2}, {22, 2}, {20, 9}, {15, 8}, {14, 2}}},
  };
  ASSERT_EQ(highest(yv::kPlaneClass), 2);
  const int frames = programLayer("WIPEOUT_FRAMES");
  ASSERT_GE(frames, 0) << "the frames layer is made";
  EXPECT_EQ(Dwg_Import_Layer_Table.layers[layerIndex("WIPEOUT_FRAMES")].state & 1, 0)
      << "off, as the drawing's WIPEOUTVARIABLES says";
  // The wipeouts' curves are the only curves of the drawing (its other
  // entities are lines).
  ASSERT_EQ(highest(yv::kCurveClass), 2);
  for (int k = 0; k < 2; ++k) {
    const Case& c = cases[k];
    const std::vector<int> plane = planeChain(k + 1);
    EXPECT_EQ(plane.size(), 5u) << c.what << ": the first point repeated at the end";
    expectPoints(pointsOf(plane), c.boundary, c.what);
    Load_Plane(k + 1);
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch] & 0xffff, 14) << c.what;
    EXPECT_EQ(yv::layerOfWord(Current.plane.rec.w[yv::plane::kLayer]), programLayer("0"))
        << c.what << ": the plane stays on the entity's layer";
    const std::vector<int> frame = curveChain(k + 1);
    expectPoints(pointsOf(frame), c.boundary, c.what);
    Load_Curve(k + 1);
    EXPECT_EQ(yv::layerOfWord(Current.curve.rec.w[yv::curve::kLayer]), frames) << c.what;
  }
}

TEST_F(Wipeouts, AHatchReadBeforeLeavesNothingOnThePlane) {
  Rdwg_Hatch.pattern = 12;  // a program pattern and reals a hatch left behind
  Rdwg_Hatch.reals[0] = 0.5;
  readAll(fixture("wipeouts_ac1015.dxf"));
  ASSERT_GE(highest(yv::kPlaneClass), 1);
  Load_Plane(1);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch], 14) << "no pattern half";
  EXPECT_DOUBLE_EQ(Current.plane.rec.dbl(yv::plane::kAngles), 0.0);
}

// One WIPEOUT of the given boundary groups in an AC1009 drawing.
std::string wipeout(const std::string& boundary) {
  return yv::test::drawing(yv::test::groups({{0, "WIPEOUT"},
                                             {8, "0"},
                                             {10, "0"},
                                             {20, "0"},
                                             {11, "4"},
                                             {21, "0"},
                                             {12, "0"},
                                             {22, "2"},
                                             {13, "1"},
                                             {23, "1"}}) +
                           boundary);
}

TEST_F(Wipeouts, HostileBoundariesMakeNoPlane) {
  using yv::test::groups;
  struct Case {
    const char* what;
    std::string boundary;
    int planes;
  };
  const Case cases[] = {
      {"a rectangle of one corner", groups({{71, "1"}, {91, "2"}, {14, "-0.5"}, {24, "0.5"}}), 0},
      {"a polygon of two vertices",
       groups({{71, "2"}, {91, "2"}, {14, "-0.5"}, {24, "0.5"}, {14, "0.5"}, {24, "0.5"}}), 0},
      {"a count far above the vertices",
       groups({{71, "2"},
               {91, "2000000000"},
               {14, "-0.5"},
               {24, "0.5"},
               {14, "0.5"},
               {24, "0.5"},
               {14, "0.5"},
               {24, "-0.5"}}),
       1},
      {"a 24 before any 14", groups({{71, "2"}, {24, "0.5"}, {91, "0"}}), 0},
      {"no boundary at all", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingForFiles();
    Rdwg_Raster_State = {};
    readAll(wipeout(c.boundary));
    EXPECT_EQ(livePlanes(), c.planes);
    if (c.planes == 1) { EXPECT_EQ(planeChain(1).size(), 4u); }
  }
}

}  // namespace
