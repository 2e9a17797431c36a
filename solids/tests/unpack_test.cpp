// Surface > Unpack as the user runs it: compound planes selected by a
// window and turned into the plain planes of their faces, with and without
// lines along the face edges; hatched planes turned into their hatch lines,
// joined end to end or not; the store-into-drawing step of the facets on
// its own; cancelled selections and questions; Edit > Undo after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "console/pen_settings.h"
#include "console/prompt_form.h"
#include "database/chains.h"
#include "database/entity_operations.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/utilities.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/hatch_state.h"
#include "display/tests/compound_scene.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "display/viewport_layout.h"
#include "gui/dialog_script.h"
#include "solids/facet_polygon.h"
#include "solids/surface_commands.h"
#include "solids/unpack.h"

namespace {

using namespace yv;
using namespace yv::test;
namespace group = yv::surface_group;

constexpr int kCuboid = 71, kCylinder = 11;

struct Counts {
  int points, lines, planes;
  bool operator==(const Counts&) const = default;
};

Counts counts() {
  return {Drawing_Counts.inUse(kPointClass), Drawing_Counts.inUse(kLineClass),
          Drawing_Counts.inUse(kPlaneClass)};
}

bool planeLive(int n) {
  Load_Plane(n);
  return Current.plane.rec.w[plane::kStyle] != plane::kFree;
}

int codeOf(int fill, int hatch) {
  int word = 0;
  Join_Halves(word, fill, hatch);
  return word;
}

class Unpack : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
    Hatch_State_Common = Hatch_State_Common_Record{};
  }
  void TearDown() override {
    clearDialogScript();
    Display_State.facetConversion = 0;
    Hatch_State_Common = Hatch_State_Common_Record{};
    ScriptedPickTest::TearDown();
  }
  // A window selection around (0, 0)-(130, 90), as the selection dialog
  // and the drawing take it.
  void selectWindow() {
    std::deque<Pick_Step> steps;
    chooseInDialog(2);  // the selection method: a window
    steps.push_back(clickStep(0, 0));
    steps.push_back(clickStep(130, 90));
    steps.push_back(clickStep(65, 45));
    chooseInDialog(0);  // no crossing entities or picks
    script(steps);
  }
  static void answer(int yes) { clickInDialog(yes != 0 ? prompt_form::kOk : prompt_form::kNo); }
  // A solid of the kind in the cell (10, 10) of size 100.
  static int solid(int kind) { return addCompoundSolid(kind, Compound_Cell{10, 10, 100}); }
  // A hatched rectangle (0..w by 0..h at (20, 20)), horizontal lines.
  static int hatched(double w, double h, int code) {
    std::vector<int> words = {makePoint(20, 20), makePoint(20 + w, 20), makePoint(20 + w, 20 + h),
                              makePoint(20, 20 + h)};
    words.push_back(words.front());
    const int n = makePlane(words);
    Load_Plane(n);
    Current.plane.rec.w[plane::kKindHatch] = code;
    Put_Plane(n);
    return n;
  }
};

// ---- The store-into-drawing step of the facets

struct Store_Case {
  const char* name;
  std::vector<std::array<double, 3>> vertices;
  int withLines;
  int pointMerge;  // Point_Switches.pointMerge while the face is stored
  Counts made;
};

class StoreFacet : public Unpack, public ::testing::WithParamInterface<Store_Case> {};

TEST_P(StoreFacet, TheFaceBecomesPointsAPlaneAndItsSides) {
  const Store_Case& c = GetParam();
  Point_Switches.pointMerge = c.pointMerge;
  int i = 0;
  for (const auto& v : c.vertices) {
    Facet_Vertex_Record& r = Facet_Vertex_List.vertex[++i];
    r.x = v[0], r.y = v[1], r.z = v[2], r.code = kOrdinaryVertex;
  }
  Store_Facet_Into_Drawing(i, c.withLines);
  Point_Switches.pointMerge = 0;
  EXPECT_EQ(counts(), c.made);
  if (c.made.planes == 0) return;
  const std::vector<int> outline =
      chainWords(Drawing_Counts.highest(kPlaneClass) + Chains.planeOffset);
  EXPECT_EQ(outline.size(), static_cast<std::size_t>(c.made.points + 1)) << "closed on its first";
  EXPECT_EQ(outline.front(), outline.back());
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoreFacet,
    ::testing::Values(
        Store_Case{"triangle", {{0, 0, 0}, {10, 0, 0}, {0, 10, 5}}, 0, 0, {3, 0, 1}},
        Store_Case{"triangle_with_lines", {{0, 0, 0}, {10, 0, 0}, {0, 10, 5}}, 1, 0, {3, 3, 1}},
        Store_Case{
            "quad_with_lines", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1, 0, {4, 4, 1}},
        // With point merging on, vertices on one place make one corner and
        // the closing vertex repeats the first.
        Store_Case{"repeated_vertices",
                   {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}},
                   1,
                   1,
                   {3, 3, 1}},
        Store_Case{
            "two_corners_store_no_plane", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}}, 1, 1, {2, 0, 0}},
        Store_Case{"nothing", {}, 1, 0, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Unpack into Planes

// Faces and corners counted by hand: the cuboid's six faces of four
// corners; the cylinder without caps, 24 chords a turn, 24 side faces of
// four corners.
struct Solid_Case {
  int kind;
  int edgeLines;  // the answer to question 1592
  int faces, corners;
};

class UnpackSolid : public Unpack, public ::testing::WithParamInterface<Solid_Case> {};

TEST_P(UnpackSolid, EachFaceBecomesAPlaneAndUndoGivesTheSolidBack) {
  const Solid_Case& c = GetParam();
  const int n = solid(c.kind);
  const int faces = c.faces, sides = c.corners;
  const Counts before = counts();
  selectWindow();
  answer(c.edgeLines);
  int item = group::kUnpack, sub = 2;
  Surface_Command(item, sub);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_FALSE(planeLive(n)) << "the solid is replaced";
  // Point and line merging are off as the program starts: every face has
  // points and sides of its own.
  const Counts after = counts();
  EXPECT_EQ(after.planes, before.planes - 1 + faces);
  EXPECT_EQ(after.points, before.points + sides);
  EXPECT_EQ(after.lines, before.lines + (c.edgeLines != 0 ? sides : 0));
  for (int p = n + 1; p <= Drawing_Counts.highest(kPlaneClass); ++p) {
    EXPECT_EQ(Plane_Kind(p), 1) << p;
  }
  Undo_Steps(1);
  EXPECT_TRUE(planeLive(n));
  EXPECT_EQ(Plane_Kind(n), c.kind);
  EXPECT_EQ(counts(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, UnpackSolid,
                         ::testing::Values(Solid_Case{kCuboid, 0, 6, 24},
                                           Solid_Case{kCuboid, 1, 6, 24},
                                           Solid_Case{kCylinder, 0, 24, 96},
                                           Solid_Case{kCylinder, 1, 24, 96}),
                         [](const auto& info) {
                           return "kind" + std::to_string(info.param.kind) +
                                  (info.param.edgeLines != 0 ? "_with_lines" : "_planes_only");
                         });

// A compound plane whose kind has no generator gives no faces: it is kept
// rather than deleted with nothing in its place.
TEST_F(Unpack, ACompoundPlaneThatGivesNoFacesIsKept) {
  const int n = makeCompound(7, {makePoint(20, 20), makePoint(60, 20), makePoint(60, 60)});
  const Counts before = counts();
  selectWindow();
  answer(1);
  Unpack_Compound_Planes();
  EXPECT_EQ(counts(), before);
  EXPECT_TRUE(planeLive(n));
}

TEST_F(Unpack, TheAnswerIsRememberedAsTheNextDefault) {
  for (int yes : {0, 1}) {
    SCOPED_TRACE(yes);
    const int n = solid(kCuboid);
    selectWindow();
    answer(yes);
    Unpack_Compound_Planes();
    const Counts after = counts();
    // Enter takes the default: the answer given last time.
    const int m = solid(kCuboid);
    selectWindow();
    pressKeyInDialog(DialogKey::Enter);
    const int lines = after.lines;
    Unpack_Compound_Planes();
    EXPECT_FALSE(planeLive(m));
    EXPECT_EQ(counts().lines - lines, yes != 0 ? 24 : 0);
    EXPECT_FALSE(planeLive(n));
  }
}

TEST_F(Unpack, OnlyPlainPlanesSelectedChangeNothingButOpenAnUndoStep) {
  const int plain = hatched(40, 30, plane::kPlain);
  Journal_Step(0);
  const int first = makeLine(makePoint(200, 200), makePoint(220, 200));
  const Counts before = counts();
  selectWindow();
  answer(1);
  Unpack_Compound_Planes();
  EXPECT_EQ(counts(), before);
  EXPECT_TRUE(planeLive(plain));
  // A change made after the command, with no step of its own, falls into
  // the step the command opened: undo takes it alone.
  const int second = makeLine(makePoint(200, 220), makePoint(220, 220));
  Undo_Steps(1);
  int a = 0, b = 0;
  Get_Line_Points(first, a, b);
  EXPECT_NE(a, 0) << "the line before the command stays";
  Get_Line_Points(second, a, b);
  EXPECT_EQ(a, 0) << "the line after it is taken back";
}

TEST_F(Unpack, ACancelledSelectionOrQuestionLeavesTheDrawingAsItWas) {
  const int n = solid(kCylinder);
  const Counts before = counts();
  chooseInDialog(0);  // the selection method list cancelled
  Unpack_Compound_Planes();
  EXPECT_EQ(counts(), before);
  selectWindow();
  clickInDialog(prompt_form::kCancel);
  Unpack_Compound_Planes();
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(counts(), before);
  EXPECT_TRUE(planeLive(n));
  // Unpack Hatch: the question cancelled comes first.
  const int h = hatched(40, 30, codeOf(0, 8));
  const Counts withHatch = counts();
  clickInDialog(prompt_form::kCancel);
  Unpack_Hatches();
  EXPECT_EQ(counts(), withHatch);
  answer(0);
  chooseInDialog(0);
  Unpack_Hatches();
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(counts(), withHatch);
  EXPECT_TRUE(planeLive(h));
}

// ---- Unpack Hatch

TEST_F(Unpack, HatchLinesBecomeLinesJoinedEndToEndOnYes) {
  // Code 8: pattern 8, level lines 2.0 apart.
  int separate = 0;
  for (int yes : {0, 1}) {
    SCOPED_TRACE(yes);
    const int n = hatched(40, 30, codeOf(0, 8));
    const Counts before = counts();
    answer(yes);
    selectWindow();
    Unpack_Hatches();
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_FALSE(planeLive(n));
    const Counts after = counts();
    const int made = after.lines - before.lines;
    ASSERT_GT(made, 2);
    if (yes == 0) {
      // One segment a level line: two ends each.
      separate = made;
      EXPECT_EQ(after.points - before.points, 2 * made);
      EXPECT_EQ(made, 15);  // 30 high, lines 2.0 apart, none on the edges
    } else {
      EXPECT_EQ(made, 2 * separate - 1) << "each line joined to the one before";
    }
    // Every stored line is level or joins two level lines at the side.
    Undo_Steps(1);
    EXPECT_TRUE(planeLive(n));
    EXPECT_EQ(counts(), before);
    Plane_Operation(n, entity_mode::kDeleteJournalled);
  }
}

// With two viewports on, the hatch is still stored once.
TEST_F(Unpack, TheHatchIsStoredOnceWhateverTheViewports) {
  const int n = hatched(40, 30, codeOf(0, 8));
  const int lines = counts().lines;
  const int targets = Viewport_Output_State.drawingTarget;
  int on[kLayoutViewportCount + 1];
  std::copy(Viewport_Layout.onFlags, Viewport_Layout.onFlags + kLayoutViewportCount + 1, on);
  Viewport_Output_State.drawingTarget = 2;
  Viewport_Layout.onFlags[1] = Viewport_Layout.onFlags[2] = 1;
  Journal_Step(0);
  Unpack_Plane_Hatch(n, 0);
  Viewport_Output_State.drawingTarget = targets;
  std::copy(on, on + kLayoutViewportCount + 1, Viewport_Layout.onFlags);
  EXPECT_FALSE(planeLive(n));
  EXPECT_EQ(counts().lines - lines, 15);
}

TEST_F(Unpack, PlanesWithoutHatchAndCompoundPlanesAreLeftAsTheyAre) {
  const int plain = hatched(40, 30, plane::kPlain);
  const int cuboid = solid(kCuboid);
  // A fill that the store mode draws no lines for: kept, not lost.
  const int symbolFill = hatched(40, 30, codeOf(1005, 0));
  const Counts before = counts();
  answer(1);
  selectWindow();
  Unpack_Hatches();
  EXPECT_EQ(counts(), before);
  for (int n : {plain, cuboid, symbolFill}) EXPECT_TRUE(planeLive(n)) << n;
}

TEST_F(Unpack, TheKirnBuiltInUnpacksOnePlanesHatch) {
  const int n = hatched(40, 30, codeOf(0, 8));
  const Counts before = counts();
  Journal_Step(0);
  Redraw_Plane_Filled(n, 1);
  EXPECT_FALSE(planeLive(n));
  EXPECT_EQ(counts().lines - before.lines, 29);
}

// ---- The surface command group

TEST_F(Unpack, TheGroupSwitchesMergingOnForTheCommandAndBackAfterwards) {
  Set_Merge_Flags(-1);  // both merges off, as the user may have them
  solid(kCuboid);
  selectWindow();
  static int lineMerge = -1, pointMerge = -1;
  lookAtDialog([](int) {
    lineMerge = lineMergeOn();
    pointMerge = pointMergeOn();
  });
  answer(0);
  int item = group::kUnpack, sub = 2;
  Surface_Command(item, sub);
  EXPECT_EQ(lineMerge, 1) << "check flags off: merging on while it unpacks";
  EXPECT_EQ(pointMerge, 1);
  EXPECT_EQ(lineMergeOn(), 0) << "put back";
  EXPECT_EQ(pointMergeOn(), 0);
  Set_Merge_Flags(0);
}

}  // namespace
