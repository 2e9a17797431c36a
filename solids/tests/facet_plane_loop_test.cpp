// The plane loop of the facet extraction: which planes give facets, their
// transparency, their outlines from the point chains, generated kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "console/macro_state.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/plane_texture_attributes.h"
#include "display/compound_generators.h"
#include "display/plane_outlines.h"
#include "graphics/interrupt_polling.h"
#include "solids/model_output_3d.h"
#include "solids/model_writers.h"
#include "solids/plane_visibility.h"
#include "solids/tests/facet_fixture.h"

namespace {

using namespace yv::test;

// Each test stores planes as chains of point numbers, runs Extract_Plane_Facets over them and
// reads the stored facets back with facets() and points(). Style and layer are set on the stored
// record, not on the copy in Current, so they must be in place before extract() runs.
class PlaneLoop : public FacetTest {
 protected:
  // The flag starts at 0, so a returned 1 can only have been set by the loop.
  static int extract(int first = 1) {
    int interrupted = 0;
    Extract_Plane_Facets(first, interrupted);
    return interrupted;
  }
  // A plane of pen 1 on layer 1 (shown).
  static int shownPlane(const std::vector<int>& words, int kind) {
    const int n = plane(words, kind);
    setStyle(n, 1);
    return n;
  }
  static void setStyle(int n, int style) {
    // The whole record is loaded before one word changes, so the other words of plane n go back as
    // they were.
    Load_Plane(n);
    Current.plane.rec.w[yv::plane::kStyle] = style;
    Put_Plane(n);
  }
  static void setLayerWord(int n, int word) {
    Load_Plane(n);
    Current.plane.rec.w[yv::plane::kLayer] = word;
    Put_Plane(n);
  }
};

// Kinds 3 and 0x70003 both give 25, so the upper bits of the kind do not count here. Bit 31 of the
// layer word gives -1 for kind 3 but leaves kind 0 at 0.
TEST_F(PlaneLoop, TheTransparencyFollowsTheFillPattern) {
  const struct {
    int kind, layer, transparency;
  } cases[] = {
      {0, 1, 0},
      {3, 1, 25},
      {1, 1, 0},
      {14, 1, 100},
      {20, 1, 100},
      {49, 1, 100},
      {50, 1, 0},
      {-3, 1, 0},
      {0x70003, 1, 25},
      {3, int(0x80000001), -1},  // bit 31 of the layer word leaves it out
      {0, int(0x80000001), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Plane_Transparency(c.kind, c.layer), c.transparency);
  }
  // The switch turns the 25 of kind 3 into 0. It is global, so it is put back for the tests that
  // follow.
  Model_Output_Switches.noTransparency = 1;
  EXPECT_EQ(Plane_Transparency(3, 1), 0);
  Model_Output_Switches.noTransparency = 0;
}

TEST_F(PlaneLoop, PlanesThatAreHiddenOrLeftOutGiveNoFacet) {
  const struct {
    const char* name;
    int kind, style, layerWord, facets;
  } cases[] = {
      {"plain", 0, 1, 1, 1},
      {"filled", 3, 1, 1, 1},
      {"outline only", yv::plane::kPlain, 1, 1, 0},
      {"left out of the 3D model", 0, With_Visibility_State(1, 1), 1, 0},
      {"visible from both sides", 0, With_Visibility_State(1, 2), 1, 1},
      {"deleted", 0, -5, 1, 0},
      {"filled, layer bit 31", 3, 1, int(0x80000001), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = shownPlane(rectangle(0, 0, 10, 10), c.kind);
    setStyle(n, c.style);
    setLayerWord(n, c.layerWord);
    // Emptying the stores makes facets() count this case's plane alone.
    freshStores();
    EXPECT_EQ(extract(n), 0);
    EXPECT_EQ(facets(), c.facets);
    // Kind 3 has transparency 25, so a value left standing after the filled case would show here.
    EXPECT_EQ(Facet_Collection.transparency, 0) << "back to 0 after the loop";
    // A freed plane cannot add a facet to a later case.
    setStyle(n, yv::plane::kFree);
  }
}

TEST_F(PlaneLoop, AClosedChainGivesNoRepeatedPoint) {
  std::vector<int> words = rectangle(0, 0, 10, 10);
  // The first number comes again at the end: five words for four corners, and four points are
  // expected.
  words.push_back(words.front());
  shownPlane(words, 0);
  extract();
  ASSERT_EQ(facets(), 1);
  EXPECT_EQ(points(1).size(), 4u);
}

TEST_F(PlaneLoop, AHoleFollowsTheOutlineAfterAnEndCode) {
  const std::vector<int> outer = rectangle(0, 0, 40, 40), inner = rectangle(10, 10, 20, 20);
  std::vector<int> words = outer;
  // A negative number announces that the next word is a code and not a point. The chain has 4 + 2
  // + 3 = 9 words and gives 8 points, since the loop break is not a point itself.
  words.push_back(-inner[0]);
  words.push_back(yv::plane_outline::kLoopBreak);
  words.insert(words.end(), inner.begin() + 1, inner.end());
  shownPlane(words, 0);
  extract();
  ASSERT_EQ(facets(), 1);
  const auto p = points(1);
  ASSERT_EQ(p.size(), 8u);
  // The -3 sits at index 3, the last point before the hole, whose first corner (10, 10) follows at
  // index 4.
  const double codes[] = {2, 2, 2, -3, 2, 2, 2, 2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i][3], codes[i]) << i;
  EXPECT_EQ(p[4][0], 10);
  EXPECT_EQ(p[4][1], 10);
  EXPECT_EQ(Facet_Vertex_List.vertex[1].point, outer[0]) << "point numbers kept";
  EXPECT_EQ(Facet_Collection.vertexIdsValid, 1);
}

TEST_F(PlaneLoop, ASideAlongAnArcIsExpandedIntoPoints) {
  // A half circle about (20, 10) from (20, 0) to (20, 20) as the right side.
  const int a = point(0, 0), b = point(20, 0), c = point(20, 20), d = point(0, 20);
  // In the chain below, -c followed by the arc's number bends the side from b to c.
  const int arc = makeCircle(point(20, 10), b, c);
  shownPlane({a, b, -c, arc, d}, 0);
  extract();
  ASSERT_EQ(facets(), 1);
  const auto p = points(1);
  // Four corners and at least three points between b and c make seven or more.
  ASSERT_GT(p.size(), 6u);
  int onArc = 0;
  for (const auto& q : p) {
    const double r = std::hypot(q[0] - 20, q[1] - 10);
    // The corners b and c lie on the circle too; the test on x = 20 leaves them out of the count.
    onArc += std::fabs(r - 10) < 1e-6 && q[0] != 20 ? 1 : 0;
  }
  EXPECT_GE(onArc, 3);
  EXPECT_EQ(Facet_Collection.vertexIdsValid, 0) << "arc points have no point number";
}

TEST_F(PlaneLoop, TheLoopStartsAtTheFirstNumberGiven) {
  shownPlane(rectangle(0, 0, 10, 10), 0);
  const int second = shownPlane(rectangle(20, 0, 30, 10), 0);
  extract(second);
  ASSERT_EQ(facets(), 1);
  // The first plane starts at x = 0, so 20 shows that it was passed over.
  EXPECT_EQ(points(1)[0][0], 20);
}

TEST_F(PlaneLoop, APlaneInFrontOfTheViewerIsKeptUnderCulling) {
  Facet_Collection.culling = 1;
  shownPlane(rectangle(0, 0, 10, 10), 0);  // anticlockwise from +z
  const std::vector<int> r = rectangle(20, 0, 30, 10);
  // The reversed order turns the normal to -z, so only the first plane is left.
  shownPlane({r[3], r[2], r[1], r[0]}, 0);  // clockwise
  extract();
  EXPECT_EQ(facets(), 1);
}

TEST_F(PlaneLoop, AnInterruptEndsTheLoop) {
  shownPlane(rectangle(0, 0, 10, 10), 0);
  // The latch is set before the loop begins, so not even the first plane gives a facet.
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  const int interrupted = extract();
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  EXPECT_EQ(interrupted, 1);
  EXPECT_EQ(facets(), 0);
}

}  // namespace

// In model output the plane's own texture file (attribute 81) reaches the
// texture loader: the textured plane enters the texture table.
TEST_F(PlaneLoop, APlanesTextureFileEntersTheTextureTable) {
  const std::string picture = ::testing::TempDir() + "plane_loop_wood.bmp";
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the extraction looks for it.
  std::ofstream(picture) << "BM";
  // The name in the drawing's own form: a drive, backslashes.
  std::string name = "C:" + picture;
  for (char& c : name)
    if (c == '/') c = '\\';
  const int n = shownPlane(rectangle(0, 0, 10, 10), 0);
  Put_NGA(yv::kPlaneClass, n, yv::plane_texture::kNameAttribute, name,
          static_cast<int>(name.size()));
  Put_NGA(yv::kPlaneClass, n, yv::plane_texture::kTileAttribute, "2,2", 3);
  Model_File_Mode = yv::kBinaryModelFile;
  freshStores();
  EXPECT_EQ(extract(n), 0);
  Model_File_Mode = 0;
  // The file is removed before the ASSERT below, which would leave the test early on a failure.
  std::remove(picture.c_str());
  ASSERT_EQ(Texture_Table.names.size(), 1u);
  // The table holds the name in capitals. Only the file name is compared, as the temporary
  // directory differs between machines.
  EXPECT_NE(Texture_Table.names[0].find("PLANE_LOOP_WOOD.BMP"), std::string::npos)
      << Texture_Table.names[0];
}
