// Surface > Change Surface Attributes, Change Normal, Change Visibility and
// Options > Texture as the user runs them: planes picked or selected, the
// hatch settings, point order, visibility state and texture attributes
// they leave, their reference chains, the arrows of the normals, and
// Edit > Undo after each change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/directories.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/utilities.h"
#include "display/hatch_state.h"
#include "geometry/plane_space.h"
#include "graphics/attribute_words.h"
#include "base/host_path.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/file_dialogs.h"
#include "display/plane_normal.h"
#include "solids/plane_texture.h"
#include "solids/plane_visibility.h"
#include "solids/surface_attributes.h"

namespace {

using namespace yv;
using namespace yv::test;
namespace sa = yv::surface_attributes;

// Drives the surface attribute, normal, visibility and texture commands with scripted clicks and
// dialog answers, then reads the stored planes back. A test makes rectangles, queues the dialog
// answers and the clicks, and calls one command, which takes both in turn. Results are read from
// plane records, outline chains, point chains and attributes, and mostly checked again after
// Undo_Steps. Plane records pass through the shared Current.plane, and the hatch settings and the
// last tile size are globals, so the fixtures reset those settings around each test.
constexpr int kPickedPlanes = sa::kPickedPlanes, kSelection = sa::kSelection;
constexpr int kOk = kDlgOkId;
// Control numbers of the attributes dialog, clicked by the selection test below.
constexpr int kKindToggleItem = 8, kRangeItem = 9, kAllItem = 1;

class PlaneAttributes : public ScriptedPickTest {
 protected:
  // The base fixture comes up first and goes down last. The dialog script and the hatch settings
  // outlive a test, so they are emptied at both ends; otherwise a leftover answer would be taken
  // by the next test's first dialog.
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
    Hatch_State_Common = Hatch_State_Common_Record{};
  }
  void TearDown() override {
    clearDialogScript();
    Hatch_State_Common = Hatch_State_Common_Record{};
    ScriptedPickTest::TearDown();
  }
  // A plain plane over new points at the corners of the rectangle, its
  // kind word 0 (no hatch yet) as the Surface menu's planes start.
  static int rectangle(double x0, double y0, double x1, double y1, int kindWord = 0) {
    std::vector<int> words = {makePoint(x0, y0), makePoint(x1, y0), makePoint(x1, y1),
                              makePoint(x0, y1)};
    // The first point is repeated to close the outline, so a rectangle has five words for four
    // points.
    words.push_back(words.front());
    const int n = makePlane(words);
    // The kind word is set by a load, change and put of the whole record, because Current.plane is
    // only a working copy until Put_Plane stores it.
    Load_Plane(n);
    Current.plane.rec.w[plane::kKindHatch] = kindWord;
    Put_Plane(n);
    return n;
  }
  // Returns a copy, so a record kept from before a command can be compared afterwards. The call
  // loads plane n into Current.plane, so an unsaved change to another plane there would be lost.
  static Plane_Record record(int n) {
    Load_Plane(n);
    return Current.plane.rec;
  }
  // A point's chain names the planes that use it as kPlaneWordBase + n; this looks for that word.
  static bool refers(int point, int n) {
    const std::vector<int> w = chainWords(point);
    return std::find(w.begin(), w.end(), kPlaneWordBase + n) != w.end();
  }
  // Plane chains lie behind the point chains, at planeOffset + n. The order of the words is the
  // order of the corners, which is what a reversed normal changes.
  static std::vector<int> outline(int n) { return chainWords(n + Chains.planeOffset); }
  // Sets what the next hatch change will hand out: `through` is the point the hatch passes
  // through, 0 for none, and `angle` goes into the plane's surface word as it stands.
  static void currentHatch(int hatch, int fill, int through, int angle, double scale) {
    Hatch_State_Common.currentHatchCode = hatch;
    Hatch_State_Common.currentFillKind = fill;
    Hatch_State_Common.currentReferencePoint = through;
    Hatch_State_Common.currentAngleWord = angle;
    Hatch_State_Common.currentScale = scale;
  }
  // Builds the kind word expected of a plane: the tests pass the hatch code as the high half and 0
  // as the low half.
  static int joined(int low, int high) {
    int w = 0;
    Join_Halves(w, low, high);
    return w;
  }
  // A window selection from (x0, y0) to (x1, y1), as the selection
  // dialog and the drawing take it.
  static void windowSelection(std::deque<Pick_Step>& steps, double x0, double y0, double x1,
                              double y1) {
    // Dialog answers are queued at once, while the clicks are only added to `steps`. A dialog that
    // comes before the selection must therefore be answered before this call, and the caller still
    // has to hand `steps` to script().
    chooseInDialog(2);  // the selection method: a window
    steps.push_back(clickStep(x0, y0));
    steps.push_back(clickStep(x1, y1));
    steps.push_back(clickStep((x0 + x1) / 2, (y0 + y1) / 2));
    chooseInDialog(0);  // no crossing entities or picks
  }
};

// ---- Change Surface Attributes

TEST_F(PlaneAttributes, PickedPlanesTakeTheHatchSettingsAndTheThroughPointTakesThem) {
  const int a = rectangle(10, 10, 50, 40), b = rectangle(80, 10, 120, 40);
  const int through = makePoint(150, 90);
  currentHatch(45, 0, through, 300, 2.5);
  // The clicks at (30, 25) and (100, 25) fall in the middle of the two rectangles; the right
  // button, away from both, ends the picking.
  script({clickStep(30, 25), clickStep(100, 25), clickStep(180, 100, kRight)});
  Change_Surface_Attributes_Command(kPickedPlanes);
  EXPECT_TRUE(scriptUsedUp());
  for (int n : {a, b}) {
    SCOPED_TRACE(n);
    const Plane_Record r = record(n);
    EXPECT_EQ(r.w[plane::kKindHatch], joined(0, 45));
    EXPECT_EQ(r.w[plane::kHoleOf], through);
    EXPECT_EQ(r.w[plane::kSurfaceWord], 300);
    EXPECT_DOUBLE_EQ(r.dbl(plane::kFactor), 2.5);
    EXPECT_TRUE(refers(through, n));
  }
  // Each plane was its own undo step.
  Undo_Steps(1);
  // Plane b was picked last, so the first undo takes back b alone, with its reference in the
  // through point's chain, and a keeps its hatch until the second undo.
  EXPECT_EQ(record(b).w[plane::kKindHatch], 0);
  EXPECT_EQ(record(b).w[plane::kHoleOf], 0);
  EXPECT_FALSE(refers(through, b));
  EXPECT_EQ(record(a).w[plane::kKindHatch], joined(0, 45));
  Undo_Steps(1);
  EXPECT_EQ(record(a).w[plane::kKindHatch], 0);
  EXPECT_FALSE(refers(through, a));
}

// The record's through point and the point's own chain are two sides of one link. The cases check
// that a change keeps them in step without cutting the link an outline point needs as a corner.
TEST_F(PlaneAttributes, TheThroughPointChainFollowsTheChange) {
  struct Case {
    const char* what;
    bool oldIsCorner;  // the old through point is one of the outline points
    int hatch;         // the new hatch code
    bool oldKeeps, newTakes;
  };
  const Case cases[] = {
      {"a free old point lets go, the new one takes it", false, 12, false, true},
      {"an outline point keeps its reference", true, 12, true, true},
      {"without a hatch code the new point takes nothing", false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearPickDrawing();
    const int n = rectangle(10, 10, 50, 40);
    const int corner = outline(n).front();
    const int old = c.oldIsCorner ? corner : makePoint(70, 70);
    // Writing the record does not enter the plane in the point's chain, so a free point gets its
    // reference by hand. A corner has one already from the making of the plane.
    if (!c.oldIsCorner) Add_Plane_Ref_To_Point(old, n);
    Load_Plane(n);
    Current.plane.rec.w[plane::kHoleOf] = old;
    Current.plane.rec.w[plane::kKindHatch] = joined(0, 3);
    Put_Plane(n);
    const int through = makePoint(150, 90);
    currentHatch(c.hatch, 0, through, 0, 1.0);
    script({clickStep(30, 25), clickStep(180, 100, kRight)});
    Change_Surface_Attributes_Command(kPickedPlanes);
    EXPECT_EQ(refers(old, n), c.oldKeeps);
    EXPECT_EQ(refers(through, n), c.newTakes);
    // The record takes the new point in every case, even with hatch code 0, where the point's
    // chain gets no reference to the plane.
    EXPECT_EQ(record(n).w[plane::kHoleOf], through);
    EXPECT_EQ(record(n).w[plane::kKindHatch], joined(0, c.hatch));
  }
}

// Planes whose kind word says something other than a hatch must come through unchanged, or that
// meaning would be lost. For the outline-only plane the angle word is checked too: 450 is set, yet
// it stays 0.
TEST_F(PlaneAttributes, OutlineOnlyAndCompoundPlanesKeepTheirKindWord) {
  const int outlineOnly = rectangle(10, 10, 50, 40, plane::kPlain);
  const int cuboid = rectangle(80, 10, 120, 40, plane::kGeneratedBase - 71);
  currentHatch(7, 0, 0, 450, 1.0);
  script({clickStep(30, 25), clickStep(100, 25), clickStep(180, 100, kRight)});
  Change_Surface_Attributes_Command(kPickedPlanes);
  EXPECT_EQ(record(outlineOnly).w[plane::kKindHatch], plane::kPlain);
  EXPECT_EQ(record(outlineOnly).w[plane::kSurfaceWord], 0);
  EXPECT_EQ(record(cuboid).w[plane::kKindHatch], plane::kGeneratedBase - 71);
}

TEST_F(PlaneAttributes, ASelectionTakesTheDialogsOptions) {
  struct Case {
    const char* what;
    std::vector<int> controls;
    bool hatched, kindSwitched;
  };
  // The first row leaves the dialog as it opens, with all options on. The second clicks the all
  // item and then item 2, so only the pen is left. The third has no OK click, and the test still
  // expects the dialog to be finished.
  const Case cases[] = {
      {"all options: the hatch settings too", {kRangeItem, kOk}, true, false},
      {"the pen alone: no hatch", {kAllItem, 2, kRangeItem, kOk}, false, false},
      {"the kind toggle: all options and the flag switched",
       {kKindToggleItem, kRangeItem},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearPickDrawing();
    const int a = rectangle(10, 10, 50, 40), b = rectangle(80, 10, 120, 40);
    const int outside = rectangle(140, 10, 180, 40);
    // Read from a alone and used for b as well, since both are made in the same way.
    const int flagBefore = Attribute_Bit31(record(a).w[plane::kLayer]);
    currentHatch(45, 0, 0, 0, 1.0);
    // The attribute dialog comes before the selection, so its clicks are queued ahead of those of
    // windowSelection. The window reaches to x = 130: it holds a and b and stops short of the
    // third rectangle at 140.
    for (int control : c.controls) clickInDialog(control);
    std::deque<Pick_Step> steps;
    windowSelection(steps, 0, 0, 130, 60);
    script(steps);
    Change_Surface_Attributes_Command(kSelection);
    EXPECT_EQ(dialogStepsLeft(), 0);
    for (int n : {a, b}) {
      EXPECT_EQ(record(n).w[plane::kKindHatch], c.hatched ? joined(0, 45) : 0) << n;
      EXPECT_EQ(Attribute_Bit31(record(n).w[plane::kLayer]) != flagBefore, c.kindSwitched) << n;
    }
    EXPECT_EQ(record(outside).w[plane::kKindHatch], 0) << "outside the selection";
  }
}

TEST_F(PlaneAttributes, ACancelledSelectionDialogChangesNothing) {
  const int a = rectangle(10, 10, 50, 40);
  currentHatch(45, 0, 0, 0, 1.0);
  clickInDialog(kDlgCancelId);
  // An unchanged sequence number shows that the cancelled command wrote nothing to the journal, so
  // Edit > Undo still meets the user's last real change.
  const int records = Journal.sequence;
  Change_Surface_Attributes_Command(kSelection);
  EXPECT_EQ(record(a).w[plane::kKindHatch], 0);
  EXPECT_EQ(Journal.sequence, records);
}

// ---- Change Normal

TEST_F(PlaneAttributes, TheMiddleButtonReversesTheLastPlaneAndUndoTurnsItBack) {
  const int n = rectangle(10, 10, 50, 40);
  Load_Plane(n);
  // The style word holds the pen in its low 16 bits, then the visibility state, here 2, and the
  // reversed normal flag, here 1. record(n) loads the same plane again, so nothing is lost from
  // Current.plane.
  Current.plane.rec.w[plane::kStyle] =
      Pack_Attribute_Word(record(n).w[plane::kStyle] & 0xFFFF, 2, 1);
  Put_Plane(n);
  const std::vector<int> before = outline(n);
  const Plane_Record old = record(n);
  // The left click only picks the plane and the middle button turns it. Had both turned it, the
  // two reversals would cancel out and the outline would be as before.
  script({clickStep(30, 25), clickStep(180, 100, kMiddle), clickStep(180, 100, kRight)});
  Change_Normal_Command(kPickedPlanes);
  EXPECT_TRUE(scriptUsedUp());
  // With a closed outline the same point stays at both ends: 1, 2, 3, 4, 1 becomes 1, 4, 3, 2, 1.
  std::vector<int> reversed(before.rbegin(), before.rend());
  EXPECT_EQ(outline(n), reversed);
  EXPECT_EQ(Reversed_Normal_Flag(record(n).w[plane::kStyle]), 0) << "the flag is cleared";
  EXPECT_EQ(Visibility_State(record(n).w[plane::kStyle]), 2) << "the state is kept";
  Undo_Steps(1);
  EXPECT_EQ(outline(n), before);
  EXPECT_EQ(record(n).w[plane::kStyle], old.w[plane::kStyle]);
}

TEST_F(PlaneAttributes, ASelectionReversesEveryPlaneInItInOneUndoStep) {
  const int a = rectangle(10, 10, 50, 40), b = rectangle(80, 10, 120, 40);
  const int outside = rectangle(140, 10, 180, 40);
  const std::vector<int> beforeA = outline(a), beforeB = outline(b), beforeOut = outline(outside);
  std::deque<Pick_Step> steps;
  windowSelection(steps, 0, 0, 130, 60);
  script(steps);
  Change_Normal_Command(kSelection);
  EXPECT_EQ(outline(a), std::vector<int>(beforeA.rbegin(), beforeA.rend()));
  EXPECT_EQ(outline(b), std::vector<int>(beforeB.rbegin(), beforeB.rend()));
  EXPECT_EQ(outline(outside), beforeOut);
  // One step brings both planes back, unlike picked planes, which take one step each.
  Undo_Steps(1);
  EXPECT_EQ(outline(a), beforeA);
  EXPECT_EQ(outline(b), beforeB);
}

TEST_F(PlaneAttributes, ACompoundPlaneIsNotTurnedOver) {
  const int cuboid = rectangle(10, 10, 50, 40, plane::kGeneratedBase - 71);
  const std::vector<int> before = outline(cuboid);
  // Flip_Plane_Normal is called here without its command, so the test opens the journal step
  // itself.
  Journal_Step(0);
  EXPECT_FALSE(Flip_Plane_Normal(cuboid));
  EXPECT_EQ(outline(cuboid), before);
}

// ---- Change Visibility

TEST_F(PlaneAttributes, TheStateCyclesWithTheMiddleButtonEachClickAnUndoStep) {
  const int n = rectangle(10, 10, 50, 40);
  const int pen = record(n).w[plane::kStyle] & 0xFFFF;
  // Four middle clicks take the state from 0 through 1, 2 and 0 to 1; the left click that picks
  // the plane leaves it alone.
  script({clickStep(30, 25), clickStep(180, 100, kMiddle), clickStep(180, 100, kMiddle),
          clickStep(180, 100, kMiddle), clickStep(180, 100, kMiddle), clickStep(180, 100, kRight)});
  Change_Visibility_Command(kPickedPlanes);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(Visibility_State(record(n).w[plane::kStyle]), 1) << "0, 1, 2, 0, 1";
  EXPECT_EQ(record(n).w[plane::kStyle] & 0xFFFF, pen);
  // The message number is the first one plus the state, and state 2 is reached once on the way.
  EXPECT_EQ(timesShown(plane_visibility::kFirstStateMessage + 2), 1);
  for (int want : {0, 2, 1, 0}) {
    Undo_Steps(1);
    EXPECT_EQ(Visibility_State(record(n).w[plane::kStyle]), want);
  }
}

TEST_F(PlaneAttributes, TheStateWordKeepsThePenAndTheReversedNormalFlag) {
  struct Case {
    int state, next;
  };
  // State 5 lies outside the cycle of 0, 1 and 2 and goes on to 0, so an odd stored value comes
  // back into range at the next click.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{5, 0}}) {
    SCOPED_TRACE(c.state);
    const int word = Pack_Attribute_Word(0x1234, c.state, 1);
    EXPECT_EQ(Visibility_State(word), c.state);
    EXPECT_EQ(Next_Visibility_State(c.state), c.next);
    const int changed = With_Visibility_State(word, c.next);
    EXPECT_EQ(Visibility_State(changed), c.next);
    EXPECT_EQ(changed & 0xFFFF, 0x1234);
    EXPECT_EQ(Reversed_Normal_Flag(changed), 1);
  }
}

TEST_F(PlaneAttributes, ASelectionTakesTheChosenStateAndUndoGivesEveryOldStateBack) {
  const int a = rectangle(10, 10, 50, 40), b = rectangle(80, 10, 120, 40);
  const int outside = rectangle(140, 10, 180, 40);
  Load_Plane(b);
  // b starts in state 1 and a in 0, so the undo must give each plane its own old state and not one
  // common value.
  Current.plane.rec.w[plane::kStyle] = With_Visibility_State(Current.plane.rec.w[plane::kStyle], 1);
  Put_Plane(b);
  // The choices count from 1 and the states from 0, so choice 3 sets state 2; choice 0 is a
  // cancel.
  chooseInDialog(3);  // visible from both sides
  std::deque<Pick_Step> steps;
  windowSelection(steps, 0, 0, 130, 60);
  script(steps);
  Change_Visibility_Command(kSelection);
  EXPECT_EQ(Visibility_State(record(a).w[plane::kStyle]), 2);
  EXPECT_EQ(Visibility_State(record(b).w[plane::kStyle]), 2);
  EXPECT_EQ(Visibility_State(record(outside).w[plane::kStyle]), 0);
  Undo_Steps(1);
  EXPECT_EQ(Visibility_State(record(a).w[plane::kStyle]), 0);
  EXPECT_EQ(Visibility_State(record(b).w[plane::kStyle]), 1);
}

TEST_F(PlaneAttributes, ACancelledStateChoiceChangesNothing) {
  const int a = rectangle(10, 10, 50, 40);
  chooseInDialog(0);
  const int records = Journal.sequence;
  Change_Visibility_Command(kSelection);
  EXPECT_EQ(Visibility_State(record(a).w[plane::kStyle]), 0);
  EXPECT_EQ(Journal.sequence, records);
}

// ---- Texture

class PlaneTexture : public PlaneAttributes {
 protected:
  void SetUp() override {
    PlaneAttributes::SetUp();
    Texture_Tile = Texture_Tile_Record{};
    // One picture lies below the installation directory and one outside it, because the stored
    // name is relative in the first case and a full path in the second. The folder is made in the
    // real installation directory, so TearDown has to remove it.
    inside_ = std::filesystem::path(hostFileName(installDir())) / "TEXTURETEST";
    std::filesystem::create_directories(inside_);
    std::ofstream(inside_ / "BRICK.BMP") << "BM";
    std::ofstream(dir_ / "stone.bmp") << "BM";
  }
  void TearDown() override {
    std::filesystem::remove_all(inside_);
    Texture_Tile = Texture_Tile_Record{};
    PlaneAttributes::TearDown();
  }
  // Cuts the text to the length reported. The tests read an attribute that is not there as an
  // empty string.
  static std::string attribute(int n, int code) {
    std::string text;
    int length = 0;
    Get_NGA(kPlaneClass, n, code, text, length);
    return text.substr(0, static_cast<std::size_t>(length));
  }
  // The picture chosen, the tile size typed, the plane picked and its four
  // corners clicked, then the pick ended and the next choice cancelled.
  std::deque<Pick_Step> oneTexture(const std::string& picture,
                                   const std::vector<std::string>& tileAnswers) {
    // The chooser and tile answers are queued here, but the clicks wait for script(). The command
    // asks for another picture after the pick ends, so callers queue cancelFileChooser() after
    // this call, never before it.
    answerFileChooser(picture);
    for (const std::string& t : tileAnswers) answerInDialog(t);
    return {clickStep(30, 25), clickStep(10, 10), clickStep(50, 10),
            clickStep(50, 40), clickStep(10, 40), clickStep(180, 100, kRight)};
  }
  std::filesystem::path inside_;
};

TEST_F(PlaneTexture, ThePictureTileAndCornersBecomeAttributes81To84) {
  struct Case {
    const char* what;
    bool insideInstallation;
    std::vector<std::string> tileAnswers;
    std::string name, tile;
    int notTwoNumbers;
  };
  // Names are stored in upper case, so the expected full path is raised too. Unlike the relative
  // name, it keeps the separators of the host.
  const std::string outsideName = [this] {
    std::string s = (dir_ / "stone.bmp").string();
    std::transform(s.begin(), s.end(), s.begin(), ::toupper);
    return s;
  }();
  // A blank between the numbers is stored as a comma. In the last row "50" and "abc,3" are each
  // refused with message 92, which makes two, and "10,20,30" is taken with its third number
  // dropped.
  const Case cases[] = {
      {"inside the installation: relative",
       true,
       {"200,150"},
       "TEXTURETEST\\BRICK.BMP",
       "200,150",
       0},
      {"outside: the full path", false, {"64 32.5"}, outsideName, "64,32.5", 0},
      {"one number, then a word: asked again",
       true,
       {"50", "abc,3", "10,20,30"},
       "TEXTURETEST\\BRICK.BMP",
       "10,20",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearPickDrawing();
    clearTextWindowLines();
    const int n = rectangle(10, 10, 50, 40);
    const std::string picture =
        c.insideInstallation ? (inside_ / "BRICK.BMP").string() : (dir_ / "stone.bmp").string();
    script(oneTexture(picture, c.tileAnswers));
    cancelFileChooser();
    Texture_Plane_Command();
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(attribute(n, 81), c.name);
    EXPECT_EQ(attribute(n, 82), c.tile);
    // Attribute 83 holds the first corner clicked and 84 the other three in click order, each as
    // x, y, z.
    EXPECT_EQ(attribute(n, 83), "10,10,0.0") << "zero as Real_To_Text writes it";
    EXPECT_EQ(attribute(n, 84), "50,10,0.0,50,40,0.0,10,40,0.0");
    EXPECT_EQ(timesShown(92), c.notTwoNumbers);
    Undo_Steps(1);
    EXPECT_EQ(attribute(n, 81), "") << "one undo step takes the texture away";
    EXPECT_EQ(attribute(n, 84), "");
  }
}

TEST_F(PlaneTexture, TheLastTileSizeIsTheNextDefaultAndACompoundPlaneIsNotFound) {
  const int n = rectangle(10, 10, 50, 40);
  const int cuboid = rectangle(80, 10, 120, 40, plane::kGeneratedBase - 71);
  script(oneTexture((inside_ / "BRICK.BMP").string(), {"30,40"}));
  cancelFileChooser();
  Texture_Plane_Command();
  EXPECT_EQ(Texture_Tile.lastTileSize, "30,40");
  answerFileChooser((inside_ / "BRICK.BMP").string());
  answerInDialog("");  // the default: the last answer
  // Only the pick and its end are scripted: the click on the compound plane finds nothing, so no
  // corners are asked for.
  script({clickStep(100, 25), clickStep(180, 100, kRight)});
  cancelFileChooser();
  Texture_Plane_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(attribute(cuboid, 81), "");
  EXPECT_EQ(timesShown(152), 1) << "the pick passes compound planes by";
  EXPECT_EQ(attribute(n, 82), "30,40");
}

TEST_F(PlaneTexture, ACancelledCornerOrTileSizeWritesNothing) {
  const int n = rectangle(10, 10, 50, 40);
  // The tile question cancelled goes back to the picture, then cancelled.
  answerFileChooser((inside_ / "BRICK.BMP").string());
  // No clicks are scripted for this round, as the command never gets as far as the drawing.
  clickInDialog(yv::prompt_form::kCancel);
  cancelFileChooser();
  Texture_Plane_Command();
  // A corner cancelled goes back to the pick.
  answerFileChooser((inside_ / "BRICK.BMP").string());
  answerInDialog("100,100");
  // The first right click stands in for the second corner and drops the texture begun; the second
  // one ends the pick.
  script({clickStep(30, 25), clickStep(10, 10), clickStep(180, 100, kRight),
          clickStep(180, 100, kRight)});
  cancelFileChooser();
  Texture_Plane_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(attribute(n, 81), "");
}

TEST_F(PlaneTexture, TheNameIsUpperCaseAndEndsBeforeATrailingCaretPair) {
  const std::filesystem::path install = hostFileName(installDir());
  struct Case {
    std::string chosen, name;
  };
  // Below the installation the directory is cut off and the separators become backslashes;
  // elsewhere the path keeps its slashes.
  const Case cases[] = {
      {(install / "textures" / "wood.jpg").string(), "TEXTURES\\WOOD.JPG"},
      {"/elsewhere/wood.jpg^^", "/ELSEWHERE/WOOD.JPG"},
  };
  for (const Case& c : cases) EXPECT_EQ(plane_texture::textureName(c.chosen), c.name) << c.chosen;
  // Whole numbers are written without a decimal point, but a value as small as 1e-30 counts as
  // zero and is written 0.0.
  EXPECT_EQ(plane_texture::joinedNumbers({1.5, -2, 1e-30}), "1.5,-2,0.0");
}

}  // namespace
