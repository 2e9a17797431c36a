// The compound-solid frame: the table of kinds as Draw_Plane_Entity reaches
// it, the facet vertices and normals the generators hand on, the facet count
// of a full turn, and the defining point rewritten while an entity is built.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/text_window.h"
#include "console/output_areas.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/compound_frame.h"
#include "display/compound_generators.h"
#include "display/display_state.h"
#include "display/tests/plane_fixture.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "solids/compound_kind.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

namespace {

using namespace yv::test;

// Builds entities of a chosen compound kind and draws them through the plane drawer or straight
// through Draw_Compound_Entity. The outcome is read back from shared stores: display list items,
// device calls, text window lines and facet polygons. These stores fill up from call to call, so a
// test that looks at one run clears or reopens them just before it. Global settings changed for a
// test are put back by hand at its end. A second fixture further down walks the node chains to
// check which points an entity refers to.
class CompoundFrame : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    yv::closeDisplayList();
    ASSERT_TRUE(yv::openDisplayList());
    Display_State.recording = 1;
    yv::facetPolygons().clear();
  }
  // Undoes SetUp in reverse order, so recording is off and the list closed before the base fixture
  // goes.
  void TearDown() override {
    Display_State.recording = 0;
    yv::closeDisplayList();
    PlaneTest::TearDown();
  }
  // An entity of compound kind k over nine distinct points off one line.
  int compound(int kind) {
    std::vector<int> words;
    // Coordinates cycle at different periods, y over three steps and z over two: the first points
    // are (20, 20, 0), (30, 35, 10), (40, 50, 0) and (50, 20, 10).
    for (int i = 0; i < 9; ++i) words.push_back(point(20 + 10 * i, 20 + (i % 3) * 15, i % 2 * 10));
    // The kind is stored as its distance below kGeneratedBase, so a higher kind gives a lower type
    // word.
    return plane(words, yv::plane::kGeneratedBase - kind);
  }
  // The pen modes set while the entity was drawn, in order.
  static std::vector<int> penModes() {
    std::vector<int> modes;
    for (const auto& item : yv::displayListItems())
      if (item.code == yv::area::kPenModeItem) modes.push_back(static_cast<int>(item.a));
    return modes;
  }
};

TEST_F(CompoundFrame, EveryKindOfTheTableRunsItsGeneratorBetweenThePenModes) {
  // Kinds 8, 61, 62 and 64 are left out here and have tests of their own below.
  const int generatorKinds[] = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                24, 25, 26, 27, 31, 41, 43, 44, 51, 71, 72, 81, 82, 84, 91};
  for (int kind : generatorKinds) {
    SCOPED_TRACE(kind);
    const int n = compound(kind);
    // Reopened after the entity is built, so that items recorded while building it do not count as
    // drawing.
    yv::closeDisplayList();
    ASSERT_TRUE(yv::openDisplayList());
    EXPECT_EQ(draw(n), 0);
    const std::vector<int> modes = penModes();
    // A ruled surface only sets the settings' pen mode while it is built;
    // a redraw draws with the pen mode in force.
    ASSERT_GE(modes.size(), kind == 91 ? 1u : 2u);
    // Kind 91 may leave a single mode, which is then both front and back, so just the closing one
    // is checked for it.
    if (kind != 91) { EXPECT_EQ(modes.front(), yv::area::kSettingsPenMode); }
    EXPECT_EQ(modes.back(), yv::area::kSolid);
  }
}

TEST_F(CompoundFrame, KindsTheTableLacksDrawNothingAndSayNothing) {
  for (int kind : {2, 7, 28, 30, 32, 42, 45, 50, 65, 73, 83, 85, 92, 98}) {
    SCOPED_TRACE(kind);
    const int n = compound(kind);
    yv::closeDisplayList();
    ASSERT_TRUE(yv::openDisplayList());
    yv::clearTextWindowLines();
    deviceCalls().clear();
    EXPECT_EQ(draw(n), 0);
    EXPECT_TRUE(deviceCalls().empty());
    EXPECT_TRUE(penModes().empty());
    EXPECT_TRUE(yv::textWindowLines().empty());
    // The direct call bypasses the plane drawer, so the table itself is shown to ignore the kind
    // in facet mode too.
    int mode = yv::compound::kFacetMode;
    int entity = n;
    Draw_Compound_Entity(entity, mode, kind);
    EXPECT_TRUE(yv::facetPolygons().empty());
  }
}

TEST_F(CompoundFrame, CylinderKindsWithCapsDrawAsTheKindWithout) {
  // Kind 9 is paired with 15, 10 with 16, and so on up to 14 with 20; slot 0 holds the plain kind
  // and slot 1 the capped one.
  for (int kind = 9; kind <= 14; ++kind) {
    SCOPED_TRACE(kind);
    std::vector<Device_Call> drawn[2];
    std::vector<yv::Display_Item> items[2];
    for (int capped = 0; capped < 2; ++capped) {
      const int n = compound(kind + 6 * capped);
      yv::closeDisplayList();
      ASSERT_TRUE(yv::openDisplayList());
      deviceCalls().clear();
      draw(n);
      drawn[capped] = deviceCalls();
      items[capped] = yv::displayListItems();
    }
    // Device calls are compared by number alone, display list items by their whole content.
    EXPECT_EQ(drawn[0].size(), drawn[1].size());
    EXPECT_EQ(items[0], items[1]);
  }
}

TEST_F(CompoundFrame, EachViewportThatIsOnDrawsTheEntityOnce) {
  const int n = compound(71);
  // The target and the on flags are global, so they are saved here and restored at the end; EXPECT
  // checks let the test run on to that point even when one fails.
  const int targets = Viewport_Output_State.drawingTarget;
  int on[yv::kLayoutViewportCount + 1];
  // Viewports count from 1, hence the extra element for the unused index 0.
  std::copy(Viewport_Layout.onFlags, Viewport_Layout.onFlags + yv::kLayoutViewportCount + 1, on);
  Viewport_Output_State.drawingTarget = 3;
  Viewport_Layout.onFlags[1] = 1;
  Viewport_Layout.onFlags[2] = 0;
  Viewport_Layout.onFlags[3] = 1;
  const int area = Get_Output_Area();
  draw(n);
  // Viewports 1 and 3 are on and 2 is off, so the pair of settings mode -2 and solid 0 appears
  // twice, not three times.
  EXPECT_EQ(penModes(), (std::vector<int>{-2, 0, -2, 0}));
  // The drawer walks the viewports but must leave the current output area and drawing target as it
  // found them.
  EXPECT_EQ(Get_Output_Area(), area);
  EXPECT_EQ(Viewport_Output_State.drawingTarget, 3);
  Viewport_Output_State.drawingTarget = targets;
  std::copy(on, on + yv::kLayoutViewportCount + 1, Viewport_Layout.onFlags);
}

// The patch kinds: drawn as edges, or cut into faces while compound
// entities are converted into plain planes.
TEST_F(CompoundFrame, TheFacetConversionCutsTheEntityIntoFacesOnce) {
  std::vector<int> grid;
  // Rows run along x with the two inner columns raised, so each row has the heights 0, 10, 10, 0.
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      grid.push_back(point(20 + 20 * i, 20 + 20 * j, (i == 1 || i == 2) ? 10 : 0));
  // The rotated Bezier surface: a profile of four points turned about an
  // axis of two.
  const std::vector<int> turned = {point(100, 20), point(100, 80), point(130, 20),
                                   point(150, 40), point(140, 60), point(130, 80)};
  const struct {
    int kind;
    // A reference, so the point lists have to outlive the table of cases.
    const std::vector<int>& words;
  } cases[] = {{8, grid}, {61, grid}, {62, turned}};
  for (const auto& c : cases) {
    const int kind = c.kind;
    SCOPED_TRACE(kind);
    const int n = plane(c.words, yv::plane::kGeneratedBase - kind);
    yv::facetPolygons().clear();
    deviceCalls().clear();
    draw(n);
    EXPECT_FALSE(deviceCalls().empty());
    EXPECT_TRUE(yv::facetPolygons().empty());
    // Emptied again so that the later check sees just the conversion pass, not the ordinary
    // drawing above.
    deviceCalls().clear();
    Display_State.facetConversion = 1;
    const int targets = Viewport_Output_State.drawingTarget;
    int on[yv::kLayoutViewportCount + 1];
    std::copy(Viewport_Layout.onFlags, Viewport_Layout.onFlags + yv::kLayoutViewportCount + 1, on);
    Viewport_Output_State.drawingTarget = 2;
    Viewport_Layout.onFlags[1] = Viewport_Layout.onFlags[2] = 1;
    draw(n);
    // Switched off before the next case, whose first draw expects device calls again.
    Display_State.facetConversion = 0;
    Viewport_Output_State.drawingTarget = targets;
    std::copy(on, on + yv::kLayoutViewportCount + 1, Viewport_Layout.onFlags);
    // The faces went into the drawing, none into the facet stores.
    EXPECT_TRUE(yv::facetPolygons().empty());
    EXPECT_TRUE(deviceCalls().empty());
    // The facet pass calls the table directly: its faces, and the same
    // faces again on a second call.
    int entity = n, mode = yv::compound::kFacetMode;
    Draw_Compound_Entity(entity, mode, kind);
    const std::size_t faces = yv::facetPolygons().size();
    EXPECT_GT(faces, 0u);
    Draw_Compound_Entity(entity, mode, kind);
    // The facet store is appended to, not replaced, so two calls leave exactly double the faces.
    EXPECT_EQ(yv::facetPolygons().size(), 2 * faces);
  }
}

// Calls the facet mode alone, which has to leave neither polygons nor device calls behind.
TEST_F(CompoundFrame, TheSecondMeshKindIsDrawnButNotFaceted) {
  const int n = compound(64);
  int entity = n, mode = yv::compound::kFacetMode;
  Draw_Compound_Entity(entity, mode, 64);
  EXPECT_TRUE(yv::facetPolygons().empty());
  EXPECT_TRUE(deviceCalls().empty());
}

TEST_F(CompoundFrame, FacetVerticesCarryCodesAndUnitNormals) {
  const double corners[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
  // Buffer slots count from 1 while the corner array counts from 0.
  for (int i = 1; i <= 4; ++i) Put_Facet_Vertex(i, corners[i - 1], yv::kOrdinaryVertex);
  // The normal runs from the first point to the second and is scaled to length one: (0, 0, 5)
  // becomes (0, 0, 1), and (3, 4, 0) with length 5 becomes (0.6, 0.8, 0).
  const double from[3] = {1, 1, 1}, to[3] = {1, 1, 6}, aside[3] = {4, 5, 1};
  Put_Vertex_Normal(1, from, to);
  Put_Vertex_Normal(2, from, aside);
  Put_Vertex_Normal(3, from, to);
  Put_Vertex_Normal(4, from, to);
  // Vertices outside the buffer are not written.
  const double far[3] = {9, 9, 9};
  Put_Facet_Vertex(0, far, 7.0);
  Put_Facet_Vertex(yv::kFacetVertexLimit + 1, far, 7.0);
  Put_Vertex_Normal(yv::kFacetVertexLimit + 1, from, to);
  // Slot 0 exists but is not a vertex; a write to it would show here as code 7.
  EXPECT_EQ(Facet_Vertex_List.vertex[0].code, 0.0);
  // The flag belongs to the shared vertex buffer, so it is raised for this one call and lowered
  // straight after.
  Facet_Vertex_List.normalsPresent = 1;
  int culled = 0;
  Tessellate_Plane(4, 0.0, 0.0, 1.0, culled);
  Facet_Vertex_List.normalsPresent = 0;
  ASSERT_EQ(yv::facetPolygons().size(), 1u);
  const yv::Facet_Polygon& face = yv::facetPolygons()[0];
  EXPECT_EQ(face.x, (std::vector<double>{0, 4, 4, 0}));
  EXPECT_EQ(face.y, (std::vector<double>{0, 0, 3, 3}));
  EXPECT_EQ(face.code, (std::vector<double>(4, 2.0)));
  // The vertex normals stay in the buffer for the model writer.
  std::vector<double> normals;
  for (int i = 1; i <= 4; ++i)
    normals.insert(normals.end(), Facet_Vertex_List.vertex[i].normal,
                   Facet_Vertex_List.vertex[i].normal + 3);
  ASSERT_EQ(normals.size(), 12u);
  EXPECT_EQ(std::vector<double>(normals.begin(), normals.begin() + 3),
            (std::vector<double>{0, 0, 1}));
  // Elements 3 to 5 are the normal of vertex 2, the one aimed aside.
  EXPECT_NEAR(normals[3], 0.6, 1e-12);
  EXPECT_NEAR(normals[4], 0.8, 1e-12);
  EXPECT_NEAR(normals[5], 0.0, 1e-12);
}

TEST_F(CompoundFrame, FacetCountsOfAFullTurnStayWithinThreeAndSeventyTwo) {
  const struct {
    // Settings from 3 to 72 pass unchanged; 73 and 500 are cut to 72, while 2, 0 and -8 are raised
    // to 3.
    int setting, facets;
  } cases[] = {{24, 24}, {3, 3}, {48, 48}, {72, 72}, {73, 72}, {500, 72}, {2, 3}, {0, 3}, {-8, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    Compound_Kind_Pending.segmentCount = c.setting;
    EXPECT_EQ(Facet_Segment_Count(), c.facets);
  }
}

TEST(CompoundSettings, LoadWithTheirDocumentedValues) {
  // A fresh record is read instead of the global one, which other tests overwrite.
  const Compound_Kind_Pending_Record loaded;
  EXPECT_EQ(loaded.segmentCount, 24);
  EXPECT_EQ(loaded.sphereRingCount, 8);
  EXPECT_EQ(loaded.torusRingCount, 8);
}

class DefiningPoint : public CompoundFrame {
 protected:
  // Collects the words of plane n from its head node at n plus the plane offset. A zero word or a
  // zero link ends the walk, and the limit of 50 stops a chain that loops back on itself.
  std::vector<int> chain(int n) {
    std::vector<int> words;
    int word = 0, next = 0;
    Get_Chain_Node(n + Chains.planeOffset, word, next);
    while (word != 0 && words.size() < 50) {
      words.push_back(word);
      if (next == 0) break;
      Get_Chain_Node(next, word, next);
    }
    return words;
  }
  // Walks the point's own chain, which starts at the point number without an offset. An entry for
  // plane 12 would read 70000012.
  static bool refersTo(int point, int n) {
    int word = 0, next = 0;
    Get_Chain_Node(point, word, next);
    for (int steps = 0; word != 0 && steps < 50; ++steps) {
      if (word == 70000000 + n) return true;
      if (next == 0) break;
      Get_Chain_Node(next, word, next);
    }
    return false;
  }
};

TEST_F(DefiningPoint, TheKthWordTakesTheNewPointInPlace) {
  const std::vector<int> words = {point(0, 0), point(10, 0), point(10, 10), point(0, 10)};
  const struct {
    int k;
    // k counts from 1, so with four words 0, 5 and 9 name no word and the chain stays as it was.
    bool replaced;
  } cases[] = {{0, false}, {1, true}, {3, true}, {4, true}, {5, false}, {9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    // A new entity for each case, since a replacement changes the chain for good.
    const int n = plane(words, yv::plane::kGeneratedBase - 11);
    double extents[6];
    Reset_Extents_3D(extents);
    // Starting from the origin puts the maximum at 0, so growth towards the new point is visible.
    Extend_Extents_3D(extents, 0, 0, 0);
    Replace_Plane_Point(n, 40.0 + c.k, 50.0, 60.0, extents, c.k);
    std::vector<int> expected = words;
    const std::vector<int> after = chain(n);
    // Must hold before the chain is indexed with k - 1 below.
    ASSERT_EQ(after.size(), words.size());
    if (c.replaced) {
      const int fresh = after[c.k - 1];
      // The new point's number is not known beforehand, so it is taken from the chain; the
      // comparison below then proves that the other words kept their places.
      expected[c.k - 1] = fresh;
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(fresh, x, y, z);
      EXPECT_EQ(x, 40.0 + c.k);
      EXPECT_EQ(z, 60.0);
      EXPECT_TRUE(refersTo(fresh, n));
    }
    EXPECT_EQ(after, expected);
    if (c.k == 0) {
      EXPECT_EQ(extents[0], 0.0);
    } else {
      // The extents grow even when k lies past the last word: k = 5 leaves the chain alone but
      // moves the x maximum to 45.
      EXPECT_EQ(extents[0], 40.0 + c.k);  // x max
      EXPECT_EQ(extents[4], 60.0);        // z max
    }
  }
}

}  // namespace
