// The settings, the origin and the reference-point placement of a merge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "console/defined_area.h"
#include "console/drawing_settings.h"
#include "symbols/tests/typed_targets.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/pens.h"
#include "database/store_file.h"
#include "files/drawing_names.h"
#include "files/loaded_settings.h"
#include "files/whole_drawing.h"
#include "graphics/view_window.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/line_type_table.h"
#include "symbols/merge_drawing.h"
#include "symbols/merge_placement.h"
#include "symbols/explode_mode.h"
#include "symbols/merge_settings.h"
#include "symbols/reference_placement.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;
namespace st = yv::settings;

namespace {

// The merge asks its questions in dialog windows, answered as a user does.
class MergeSettings : public DrawingChain {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    DrawingChain::SetUp();
    // Unit, scale and origin are globals that a merge can change, so each test starts from the
    // defaults.
    yv::resetDrawingSettings();
    Current.pointX = Current.pointY = 0;
    Current_Drawing_Names.fileName.clear();
    Current_Drawing_Names.nameInStore.clear();
  }
  void TearDown() override {
    yv::resetDrawingSettings();
    Explode_Mode.on = 0;
    DrawingChain::TearDown();
    yv::test::stopDialogToolkit();
  }
  // A test names only what it varies; the defaults are a quiet merge at scale 1 with no move and
  // no turn. merge takes it by value, so a flag written by one merge does not reach the next one
  // made with the same Call.
  struct Call {
    int mode = yv::merge::kQuiet, flag = 0;
    double s[3] = {1, 1, 1}, d[3] = {0, 0, 0}, a[3] = {0, 0, 0};
  };
  // Merges entry name; 999 when the merge failed, else 0; the unit factor
  // in factor.
  int merge(const std::string& name, Call c, bool reposition = true) {
    // Without repositioning, the merge goes on where the last one stopped reading. That is why the
    // store is left open here and each test calls closeReader itself.
    if (reposition) position(name);
    int skip = 0, penMap = 0, keep = 0;
    Merge_Drawing_File(c.mode, c.flag, c.s[0], c.s[1], c.s[2], c.d[0], c.d[1], c.d[2], c.a[0],
                       c.a[1], c.a[2], factor, skip, penMap, keep);
    // A flag such as -90 or kWithNames may still stand here after a good merge, so anything but a
    // failure is returned as 0.
    return c.flag == yv::merge::kFailed ? c.flag : 0;
  }
  static void point3(int n, double& x, double& y, double& z) { Get_Point_Xyz(n, x, y, z); }
  // A drawing of one line (10,0,0)-(10,5,0) whose settings say what the
  // test sets, saved as entry F.
  void saveSmall(const std::function<void()>& settings = {}) {
    // In an empty drawing these points come back as 1 and 2. After somethingThere they are 2 and
    // 3, the numbers most tests here ask for.
    const int pts[2] = {point(10, 0, 0), point(10, 5, 0)};
    lineOf(pts, 1);
    // Runs after the line is made and just before the save, so whatever it sets goes into the
    // entry.
    if (settings) settings();
    save("F", true);
  }
  static void setReferencePoints(std::initializer_list<double> xyz) {
    // Three values make a point, so six values give a count of 2.
    const int n = static_cast<int>(xyz.size()) / 3;
    Drawing_Counts.w[st::kReferenceCountWord] = n;
    int i = 0;
    for (double v : xyz) Drawing_Counts.setReal(st::kRealReferencePoints + i++, v);
    // A word holds four characters, so the name DOORWAY takes two words, the second padded with a
    // blank. Only the first reference point is given a name.
    Drawing_Counts.w[st::kReferenceNameWords] = store::textWord("DOOR");
    Drawing_Counts.w[st::kReferenceNameWords + 1] = store::textWord("WAY ");
  }
  // The drawing already holds one point far away, so merges add to it.
  static void somethingThere() { point(1000, 1000, 0); }
  void closeReader() { Close_Store(-1); }
  // Holds the result of the latest merge, so it has to be read before the next one.
  double factor = 0;
};

TEST(UnitConversionFactor, IsTheRatioOfTheUnitTable) {
  // The factor is the length of the first unit divided by that of the second: unit 2 into unit 1
  // gives 1000, and the reverse 0.001. Numbers outside the table count as unit 1, so 0 into 2
  // gives 0.001 as well.
  struct Case {
    int unit, current;
    double factor;
  } cases[] = {{2, 1, 1000.0}, {1, 2, 0.001}, {3, 1, 25.4}, {4, 3, 12.0},
               {5, 3, 1.0},    {1, 1, 1.0},   {9, 1, 1.0},  {0, 2, 0.001}};
  for (const Case& c : cases) {
    double f = 0;
    Unit_Conversion_Factor(c.unit, c.current, f);
    EXPECT_NEAR(f, c.factor, 1e-12) << c.unit << " into " << c.current;
  }
}

TEST(TwoPointPlacement, ScalesAndTurnsOntoTheTargets) {
  // The scale is the distance between the targets over that between the reference points, and the
  // angle is the turn from one direction to the other. In the first row 20 / 10 = 2, and a line
  // along x turned to run along y gives 90 degrees.
  struct Case {
    double r1[3], r2[3], t1[3], t2[3];
    double scale, degrees;
  } cases[] = {
      {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, 25, 0}, 2.0, 90.0},
      {{1, 1, 0}, {1, 11, 0}, {0, 0, 0}, {0, 10, 0}, 1.0, 0.0},
      {{0, 0, 0}, {4, 0, 0}, {0, 0, 0}, {-2, 0, 0}, 0.5, 180.0},
  };
  for (const Case& c : cases) {
    double scale = 0, degrees = 0, offset[3];
    ASSERT_TRUE(yv::twoPointPlacement(c.r1, c.r2, c.t1, c.t2, 1e-3, scale, degrees, offset));
    EXPECT_NEAR(scale, c.scale, 1e-12);
    // Angles a full turn apart are the same placement, so -180 passes for 180.
    EXPECT_NEAR(std::remainder(degrees - c.degrees, 360.0), 0.0, 1e-9);
    // Both reference points land on their targets.
    Merge_State = Merge_State_Record{};
    // The offset has no expected value of its own. It is tested by running both reference points
    // through the transform, which is built from these three fields and so must come after them.
    Merge_State.uniformScale = scale;
    Merge_State.rotation = degrees;
    std::memcpy(Merge_State.offset, offset, sizeof offset);
    yv::buildPlacementTransform();
    for (const auto& [r, t] : {std::pair{c.r1, c.t1}, std::pair{c.r2, c.t2}}) {
      double x = r[0], y = r[1], z = r[2];
      Merge_Transform_Point(x, y, z);
      EXPECT_NEAR(x, t[0], 1e-9);
      EXPECT_NEAR(y, t[1], 1e-9);
    }
  }
  // Merge_State is global and this test has no fixture to clear it.
  Merge_State = Merge_State_Record{};
  double scale = 0, degrees = 0, offset[3];
  const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, t[3] = {5, 5, 0}, u[3] = {5, 5.0001, 0};
  // The targets are 0.0001 apart, below the tolerance of 0.001. No direction or scale is taken
  // from such a pair, and the call returns false.
  EXPECT_FALSE(yv::twoPointPlacement(a, b, t, u, 1e-3, scale, degrees, offset));
}

TEST_F(MergeSettings, AMetreDrawingIntoAMillimetreDrawingGivesTheFactorAndKeepsTheUnit) {
  Change_Units(2, 0);
  saveSmall();
  freshDrawing();
  yv::resetDrawingSettings();
  // One point is enough to make the drawing count as not empty, which decides that its own unit is
  // kept.
  somethingThere();
  ASSERT_EQ(merge("F", {}), 0);
  closeReader();
  EXPECT_DOUBLE_EQ(factor, 1000.0);
  EXPECT_EQ(yv::currentUnit(), 1);  // the points already there stay millimetres
  // The one point already there and the two of the line.
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 3);
}

TEST_F(MergeSettings, AnEmptyDrawingTakesTheUnitOfTheDrawingRead) {
  Change_Units(3, 0);
  saveSmall();
  freshDrawing();
  yv::resetDrawingSettings();
  ASSERT_EQ(merge("F", {}), 0);
  closeReader();
  // Nothing was in the drawing that the old unit could apply to, so unit 3 replaces the default.
  EXPECT_EQ(yv::currentUnit(), 3);
}

TEST_F(MergeSettings, PointsKeepTheirPlaceAgainstTheOriginOfTheirDrawing) {
  saveSmall([] {
    Current.pointX = 2;
    Current.pointY = 1;
  });
  freshDrawing();
  somethingThere();
  // The two origins differ, so equal coordinates in the two drawings mean different places.
  Current.pointX = 5;
  Current.pointY = 0;
  ASSERT_EQ(merge("F", {}), 0);
  closeReader();
  double x, y, z;
  point3(2, x, y, z);
  // The file's point lies at 10 + 2 = 12 counted from no origin, which is 7 from an origin at 5.
  EXPECT_DOUBLE_EQ(x, 10 + 2 - 5);
  EXPECT_DOUBLE_EQ(y, 0 + 1 - 0);
  EXPECT_DOUBLE_EQ(Current.pointX, 5);  // the drawing's own origin stays
  // Read into an empty drawing nothing moves and the origin is the file's.
  freshDrawing();
  // Set to a value other than the file's 2, so that the check below shows it being replaced.
  Current.pointX = 5;
  ASSERT_EQ(merge("F", {}), 0);
  closeReader();
  point3(1, x, y, z);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(Current.pointX, 2);
}

TEST_F(MergeSettings, AReferencedDrawingHasItsFirstReferencePointAtTheInsertion) {
  saveSmall([] { setReferencePoints({3, 3, 0}); });
  // The file point lies (7, -3) from the reference point (3, 3). That distance is scaled first and
  // then moved: at scale 2 with dx 100 it becomes 14 + 100 = 114 and -6.
  struct Case {
    double s, dx;
    double x, y;  // where file point (10, 0, 0) lands
  } cases[] = {{1, 0, 7, -3}, {1, 100, 107, -3}, {2, 100, 114, -6}};
  for (const Case& c : cases) {
    freshDrawing();
    Call call;
    call.flag = yv::loaded::kReferenceLoad;
    call.s[0] = call.s[1] = call.s[2] = c.s;
    call.d[0] = c.dx;
    ASSERT_EQ(merge("F", call), 0);
    closeReader();
    double x, y, z;
    point3(1, x, y, z);
    EXPECT_DOUBLE_EQ(x, c.x) << c.s << " " << c.dx;
    EXPECT_DOUBLE_EQ(y, c.y) << c.s << " " << c.dx;
  }
}

TEST_F(MergeSettings, AnUnansweredPlacementAsksWhetherToGoOn) {
  saveSmall([] { setReferencePoints({3, 3, 0, 6, 3, 0}); });
  freshDrawing();
  somethingThere();
  // Taken with the one point in place, so the comparison also shows that giving up does not clear
  // the drawing.
  const Snapshot before = snapshot();
  // No point is given: the question whether to merge unplaced; No gives up.
  yv::test::clickInDialog(yv::prompt_form::kNo);
  Call call;
  // Mode 0 lets the merge ask; the default of Call is quiet.
  call.mode = 0;
  EXPECT_EQ(merge("F", call), yv::merge::kFailed);
  closeReader();
  EXPECT_EQ(snapshot(), before);
  // Yes merges the drawing where it lies, and its reference points become
  // those of the drawing, which had none.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  ASSERT_EQ(merge("F", call), 0);
  closeReader();
  double x, y, z;
  point3(2, x, y, z);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_EQ(Drawing_Counts.w[st::kReferenceCountWord], 2);
  // Three reals belong to each point, so offset 3 is the x of the second one.
  EXPECT_DOUBLE_EQ(Drawing_Counts.real(st::kRealReferencePoints + 3), 6);
  EXPECT_EQ(yv::referencePointName(&Drawing_Counts.w[st::kReferenceNameWords], 0), "DOORWAY ");
}

TEST_F(MergeSettings, PickedTargetsPlaceTheDrawingByItsReferencePoints) {
  // Reference points (3, 3) and (6, 3); the file's points (10, 0) and (10, 5).
  saveSmall([] { setReferencePoints({3, 3, 0, 6, 3, 0}); });
  const yv::test::Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  using Target = yv::test::Typed_Targets::Target;
  const auto at = [](double x, double y) { return Target{x, y, false}; };
  // The third member marks a pick that is cancelled; its coordinates do not count.
  const Target cancel{0, 0, true};
  // In the first row the distance grows from 3 to 6 and turns from x to y. The file's second point
  // is (7, 2) from the first reference point, so it becomes (14, 4), then (-4, 14), and from (10,
  // 10) lands at (6, 24). In the last row both close targets are dropped, and the new ones equal
  // the reference points, so nothing moves.
  struct Case {
    const char* what;
    std::vector<Target> picks;
    double p1[2], p2[2];  // where the two file points land
  } cases[] = {
      // Twice the distance, a quarter turn: (7, -3) from the first point
      // becomes (6, 14) from its target.
      {"two targets", {at(10, 10), at(10, 16)}, {16, 24}, {6, 24}},
      // Only the first target: the drawing is moved, not turned or scaled.
      {"one target", {at(10, 10), cancel}, {17, 7}, {17, 12}},
      // Targets closer than the tolerance are asked for again.
      {"too close, then apart", {at(1, 1), at(1, 1.0001), at(3, 3), at(6, 3)}, {10, 0}, {10, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshDrawing();
    somethingThere();
    yv::test::clearDialogScript();
    targets.give(c.picks);
    Call call;
    call.mode = 0;
    ASSERT_EQ(merge("F", call), 0);
    closeReader();
    // Nothing may be left over, neither dialog answers nor typed targets; a leftover would mean
    // that a question was not asked.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_FALSE(yv::test::Typed_Targets::keysLeft());
    double x, y, z;
    point3(2, x, y, z);
    EXPECT_NEAR(x, c.p1[0], 1e-9);
    EXPECT_NEAR(y, c.p1[1], 1e-9);
    point3(3, x, y, z);
    EXPECT_NEAR(x, c.p2[0], 1e-9);
    EXPECT_NEAR(y, c.p2[1], 1e-9);
  }
  // Mode -6 repeats the last placement without asking.
  freshDrawing();
  somethingThere();
  yv::test::clearDialogScript();
  // Two picks are given for two merges, so the second merge has to manage without any.
  targets.give({at(10, 10), at(10, 16)});
  Call call;
  call.mode = 0;
  ASSERT_EQ(merge("F", call), 0);
  closeReader();
  call.mode = yv::merge::kRepeatPlacement;
  ASSERT_EQ(merge("F", call), 0);
  closeReader();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  double x, y, z;
  // Points 2 and 3 came with the first merge, so 4 is the first point of the repeated one and must
  // land where point 2 did.
  point3(4, x, y, z);
  EXPECT_NEAR(x, 16, 1e-9);
  EXPECT_NEAR(y, 24, 1e-9);
}

// The drawing's sheet frame: a box, applied.
void boxFrame(double xMax, double xMin, double yMax, double yMin) {
  // The arguments name the larger value first on each axis: boxFrame(100, 20, 80, 10) spans x from
  // 20 to 100 and y from 10 to 80.
  Defined_Area.kind = 1;
  Defined_Area.xMax = xMax;
  Defined_Area.xMin = xMin;
  Defined_Area.yMax = yMax;
  Defined_Area.yMin = yMin;
  Defined_Area.changed = 1;
}

TEST_F(MergeSettings, TheSheetFrameIsSavedAndOfferedWhenTheDrawingIsOpened) {
  saveSmall([] { boxFrame(100, 20, 80, 10); });
  for (int control : {yv::prompt_form::kOk, yv::prompt_form::kNo}) {
    freshDrawing();
    // Emptied so that a frame found after the merge can only have come from the entry.
    Defined_Area = Defined_Area_Record{};
    yv::test::clickInDialog(control);
    Call call;
    call.mode = 0;
    ASSERT_EQ(merge("F", call), 0);
    closeReader();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "question 749 was asked";
    EXPECT_EQ(Defined_Area.kind, control == yv::prompt_form::kOk ? 1 : 0);
    // The sign of areaKind is left out of the comparison; only its size has to agree with the
    // answer.
    EXPECT_EQ(std::abs(View_Window_State.areaKind), control == yv::prompt_form::kOk ? 1 : 0);
    if (control == yv::prompt_form::kOk) { EXPECT_DOUBLE_EQ(Defined_Area.xMin, 20); }
    double x, y, z;
    point3(1, x, y, z);
    EXPECT_DOUBLE_EQ(x, 10) << "opening does not move the drawing";
  }
  Defined_Area = Defined_Area_Record{};
}

TEST_F(MergeSettings, ADrawingPlacedOnItsSheetStaysThereWhenSavedAndPlacedAgain) {
  saveSmall([] { boxFrame(100, 5, 80, -2); });
  // The first round reads F and saves the placed drawing as G, and the second reads G. If the
  // frame's corner were taken off again, x would go from 5 to 0 in the second round.
  for (int round = 0; round < 2; ++round) {
    freshDrawing();
    Defined_Area = Defined_Area_Record{};
    ASSERT_EQ(merge(round == 0 ? "F" : "G", {}), 0);
    closeReader();
    int answer = yv::reposition::kApply, state = 0;
    // Placing on the sheet is a step of its own that follows the merge; the quiet merge has not
    // asked about the frame.
    Reposition_Drawing(yv::reposition::kSubDrawing, answer, state);
    double x, y, z;
    point3(1, x, y, z);
    EXPECT_DOUBLE_EQ(x, 5) << round;  // (10, 0) with the frame's corner at (5, -2)
    EXPECT_DOUBLE_EQ(y, 2) << round;
    save("G", true);
  }
  Defined_Area = Defined_Area_Record{};
}

TEST_F(MergeSettings, PensSwitchedOffStayOffWhenTheDrawingIsOpenedAgain) {
  saveSmall([] { Set_Pen_Off_Masks(0x5, 0x2); });
  for (int mode : {0, yv::merge::kQuiet}) {
    freshDrawing();
    // The masks were set while saving, so they are cleared here to make sure the values checked
    // below come from the entry.
    Set_Pen_Off_Masks(0, 0);
    Call call;
    call.mode = mode;
    ASSERT_EQ(merge("F", call), 0);
    closeReader();
    int m1 = 0, m2 = 0;
    Get_Pen_Off_Masks(m1, m2);
    EXPECT_EQ(m1, 0x5) << mode;
    EXPECT_EQ(m2, 0x2) << mode;
  }
  Set_Pen_Off_Masks(0, 0);
}

TEST_F(MergeSettings, ABackupChainGivesANamelessDrawingItsNames) {
  // A backup names the store it was saved from and its entry.
  const int pts[2] = {point(0, 0, 0), point(1, 0, 0)};
  lineOf(pts, 1);
  save("B", true, 101);
  struct Case {
    // The first row has no file name and takes both names from the chain. The second has its own
    // file name and takes neither, so its entry name stays empty rather than becoming B.
    std::string before, after, entry;
  } cases[] = {{"", "^" + path("D.DTA"), "B"}, {"/mine/OWN.DTA", "/mine/OWN.DTA", ""}};
  for (const Case& c : cases) {
    freshDrawing();
    Current_Drawing_Names.fileName.set(c.before);
    Current_Drawing_Names.nameInStore.clear();
    Call call;
    // Tells the merge that this chain opens with names, as the one saved above does.
    call.flag = yv::merge::kWithNames;
    EXPECT_EQ(merge("B", call), 0);
    closeReader();
    // The names are fields filled up with blanks, which are cut off before comparing.
    EXPECT_EQ(yv::trimmedRight(Current_Drawing_Names.fileName.view()), c.after);
    EXPECT_EQ(yv::trimmedRight(Current_Drawing_Names.nameInStore.view()), c.entry);
    EXPECT_EQ(Drawing_Counts.highest(kLineClass), 1);
  }
}

TEST_F(MergeSettings, TheSettingsFirstThenTheRestReadsTheWholeDrawing) {
  buildDrawing();
  save("F", true);
  freshDrawing();
  ASSERT_EQ(merge("F", {}), 0);
  closeReader();
  // The drawing read in one go is the measure for the one read in two steps.
  const Snapshot whole = snapshot();
  freshDrawing();
  Call settings;
  settings.mode = yv::merge::kSettingsOnly;
  // The store is not closed after this merge, because the next one reads on from the same place.
  ASSERT_EQ(merge("F", settings), 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 0);
  Call rest;
  rest.mode = yv::merge::kPastSettings;
  // false keeps the reader where the settings ended; positioning again would put it back at the
  // start of the entry.
  ASSERT_EQ(merge("F", rest, false), 0);
  closeReader();
  EXPECT_EQ(snapshot(), whole);
  // A second rest without its settings read is refused.
  EXPECT_EQ(merge("F", rest), yv::merge::kFailed);
  closeReader();
}

// The dash lengths a drawing carries are the pattern lengths of its
// built-in line types as it was saved.
void setBuiltInLength(int type, double length) {
  // The type is first loaded into Line_Type_Table.current, changed there and then stored; without
  // the last call the new length would not get into the table that is saved.
  Select_Line_Type(type);
  Line_Type_Table.current.setReal8(yv::line_type::kPatternLength, length);
  Store_Line_Type(type);
}

TEST_F(MergeSettings, ZeroDashLengthsBecomeTheDefaultDash) {
  saveSmall([] {
    setBuiltInLength(1, 2);
    setBuiltInLength(2, 0);
    setBuiltInLength(3, 3);
  });
  freshDrawing();
  ASSERT_EQ(merge("F", {}), 0);
  closeReader();
  EXPECT_EQ(Drawing_Counts.real(st::kRealDashLengths), 2);
  // Entry i of the dash lengths belongs to line type i + 1, so this is type 2, saved as 0. Its
  // neighbours, 2 and 3, come back unchanged.
  EXPECT_EQ(Drawing_Counts.real(st::kRealDashLengths + 1), st::kDefaultDash);
  EXPECT_EQ(Drawing_Counts.real(st::kRealDashLengths + 2), 3);
}

TEST_F(MergeSettings, TheBuiltInLineTypesKeepTheirRunTimeLengthsWhateverTheDrawingSays) {
  double runTime = 0;
  // Read before saveSmall overwrites type 4 with 123, as it would be too late afterwards.
  Line_Type_Pattern_Length(4, runTime);
  saveSmall([] { setBuiltInLength(4, 123); });
  freshDrawing();
  ASSERT_EQ(merge("F", {}), 0);
  closeReader();
  EXPECT_EQ(Drawing_Counts.real(st::kRealDashLengths + 3), 123)
      << "the drawing's record of the length";
  double now = 0;
  // The same length is kept in two places: the drawing's settings say 123, while the table used
  // for drawing lines keeps the value from before.
  Line_Type_Pattern_Length(4, now);
  EXPECT_EQ(now, runTime);
}

TEST_F(MergeSettings, AnotherScaleIsAskedForWhenTheDrawingHasEntities) {
  Set_Drawing_Scale(2, 50);
  saveSmall();
  // OK takes the file's scale, No merges but keeps the present one, and Cancel refuses the merge.
  struct Case {
    int control;
    int flag;
    double scale;
  } cases[] = {{yv::prompt_form::kOk, 0, 50},
               {yv::prompt_form::kNo, 0, 1},
               {yv::prompt_form::kCancel, yv::merge::kFailed, 1}};
  for (const Case& c : cases) {
    freshDrawing();
    // Puts the scale back to 1, so that it differs from the saved 50 and the question comes up.
    yv::resetDrawingSettings();
    somethingThere();
    yv::test::clickInDialog(c.control);
    Call call;
    call.mode = 0;
    call.flag = -90;  // not interactive: no placement question
    EXPECT_EQ(merge("F", call), c.flag) << c.control;
    closeReader();
    EXPECT_DOUBLE_EQ(yv::drawingScale(), c.scale) << c.control;
    // A merge adds two points to the one already there; a cancelled one leaves just that one.
    EXPECT_EQ(Drawing_Counts.highest(kPointClass), c.flag == 0 ? 3 : 1) << c.control;
  }
}

TEST_F(MergeSettings, AMirrorInExplodeModeReversesMarkersInsteadOfArcEnds) {
  buildDrawing();
  {  // a curve with a direction marker
    int failed = 0, n = 0;
    New_Curve_Numbers(1, failed, n);
    // The curve is loaded into Current, changed there and written back by Put_Curve, while its
    // points go straight into the chain that starts at curveOffset + n.
    Load_Curve(n);
    Current.curve.rec.w[curve::kStyle] = 1;
    Current.curve.rec.w[curve::kKind] = curve::kPointToPoint;
    int node = Chains.curveOffset + n;
    // 1, 2 and 3 are point numbers, and 360000000 between them is the direction marker.
    for (int w : {1, 2, 360000000, 3}) Append_Chain_Word(w, node);
    Put_Curve(n);
  }
  save("F", true);
  for (int explode : {0, 1}) {
    freshDrawing();
    Explode_Mode.on = explode;
    Call call;
    // A negative x scale is a mirror, which reverses the sense of arcs and markers.
    call.s[0] = -1;
    ASSERT_EQ(merge("F", call), 0);
    closeReader();
    Load_Circle(1);
    // Without explode mode the mirrored arc swaps its ends, so it starts at point 2 instead of 1,
    // and the marker keeps its sign. In explode mode the start stays 1 and the marker turns
    // negative.
    EXPECT_EQ(Current.circle.rec.w[circle::kStart], explode ? 1 : 2) << explode;
    const std::vector<int> c = drawing_fixture::chain(Chains.curveOffset + 2);
    // Checked with ASSERT because c[2] is read next.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[2], explode ? -360000000 : 360000000) << explode;
  }
}

}  // namespace
