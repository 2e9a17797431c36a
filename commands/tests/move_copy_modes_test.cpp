// Edit > Move and Edit > Copy through their option dialog and a window
// selection: each transformation with the answers it asks and the copies
// it makes, undo and redo of every pass giving the drawing back exactly; and
// one entity moved or copied where it shares an end with a line left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "commands/move_copy.h"
#include "commands/move_copy_command.h"
#include "commands/move_copy_pass.h"
#include "database/move_transform.h"
#include "commands/tests/line_input_fixture.h"
#include "console/macro_state.h"
#include "console/point_input.h"
#include "console/text_buffers.h"
#include "database/chains.h"
#include "database/dimension_record.h"
#include "database/entity_class.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "graphics/attribute_words.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "database/tests/journal_records.h"
#include "database/visibility.h"
#include "database/tests/symbol_makers.h"
#include "display/curve_words.h"
#include "display/entity_drawing.h"
#include "display/regeneration.h"
#include "geometry/view_projection.h"
#include "graphics/interrupt_polling.h"
#include "gui/command_path.h"
#include "gui/drawing_test_input.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::Line_Ends;
using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::typeInDialog;
namespace mc = yv::move_copy;

constexpr int kMove = 1, kCopy = 2;
constexpr int kWindowMethod = 2;
// Items of the option dialog.
constexpr int kScaleItem = 1, kCountItem = 3, kColumnsItem = 4, kRowsItem = 5;

using Segment = std::array<double, 6>;

Segment segment(double x1, double y1, double x2, double y2, double z = 0.0) {
  return {x1, y1, z, x2, y2, z};
}

// A segment with its ends in order, rounded, so drawings compare exactly.
Segment normalised(Segment s) {
  for (double& v : s) v = std::round(v * 1e6) / 1e6 + 0.0;
  const Segment flipped = {s[3], s[4], s[5], s[0], s[1], s[2]};
  return std::min(s, flipped);
}

std::vector<Segment> sorted(std::vector<Segment> v) {
  for (Segment& s : v) s = normalised(s);
  std::sort(v.begin(), v.end());
  return v;
}

std::string describe(const std::vector<Segment>& v) {
  std::string out;
  for (const Segment& s : v) {
    out += "(";
    for (int i = 0; i < 6; ++i) out += std::to_string(s[i]).substr(0, 8) + (i < 5 ? "," : "");
    out += ") ";
  }
  return out;
}

class MoveCopyModes : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Move_Copy_Settings = Move_Copy_Settings_Record{};
    Move_Transform_State = Move_Transform_State_Record{};
  }
  void TearDown() override {
    Move_Transform_State = Move_Transform_State_Record{};
    LineInput::TearDown();
  }
  // Every line of the drawing, as its ends stand.
  static std::vector<Segment> drawing() {
    std::vector<Segment> v;
    for (int n = 1; n <= highestLine(); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 == 0) continue;
      const Line_Ends e = ends(n);
      v.push_back({e.x1, e.y1, e.z1, e.x2, e.y2, e.z2});
    }
    return sorted(v);
  }
  // The selection: the window method, the window drawn from corner to
  // corner and confirmed by a click inside, then the option list closed.
  void selectWindow(double x1, double y1, double x2, double y2, double cx, double cy) {
    yv::test::answerDialogBox(kWindowMethod);
    yv::test::answerDialogBox(kDlgOkId);
    click(x1, y1);
    click(x2, y2);
    click(cx, cy);
  }
  // The command as the menu item of the mode starts it.
  static void fromMenu(int operation, int mode) {
    yvSetMenuOption(mode, 1);
    int op = operation, m = mode, source = 0, single = 0;
    Move_Copy_Command(op, m, source, single);
  }
  static void expectDrawing(const std::vector<Segment>& want) {
    const std::vector<Segment> got = drawing();
    EXPECT_EQ(got, sorted(want)) << "got " << describe(got) << "\nwant " << describe(sorted(want));
  }
  // Undo of the command's step gives back the drawing before it, redo the
  // one after it, exactly.
  static void expectUndoRedoExact(const std::vector<Segment>& before, int steps = 1) {
    const std::vector<Segment> after = drawing();
    Undo_Steps(steps);
    EXPECT_EQ(drawing(), before) << "after undo: " << describe(drawing());
    Redo_Steps(steps);
    EXPECT_EQ(drawing(), after) << "after redo: " << describe(drawing());
  }
};

// The source line for the selection tests, inside the window below.
constexpr double kLine[4] = {20, 20, 60, 20};

struct ModeCase {
  const char* name;
  int operation;
  int mode;
  // The dialog's items typed (item, text) before its OK.
  std::vector<std::pair<int, std::string>> dialog;
  // The rotation angles about X, Y and Z typed into their dialog (empty:
  // not asked).
  std::vector<std::string> angles;
  std::vector<std::string> typed;             // typed answers after the selection
  std::vector<std::array<double, 2>> clicks;  // points clicked after the selection
  int yesNo;                                  // -1: none asked, 1 yes, 0 no
  std::vector<Segment> expected;              // the drawing afterwards
};

class EachMode : public MoveCopyModes, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EachMode, AsksItsParametersAndMakesItsPasses) {
  const ModeCase& c = GetParam();
  line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  const std::vector<Segment> before = drawing();
  for (const auto& [item, text] : c.dialog) typeInDialog(item, text);
  clickInDialog(kDlgOkId);
  selectWindow(10, 10, 70, 30, 40, 20);
  if (!c.angles.empty()) {
    for (std::size_t i = 0; i < c.angles.size(); ++i)
      typeInDialog(static_cast<int>(i) + 1, c.angles[i]);
    clickInDialog(kDlgOkId);
  }
  for (const std::string& t : c.typed) type(t);
  for (const auto& p : c.clicks) click(p[0], p[1]);
  if (c.yesNo == 1) yes();
  if (c.yesNo == 0) no();
  fromMenu(c.operation, c.mode);
  expectDrawing(c.expected);
  expectUndoRedoExact(before);
}

const Segment kSource = segment(20, 20, 60, 20);

INSTANTIATE_TEST_SUITE_P(
    MoveAndCopy, EachMode,
    ::testing::Values(ModeCase{"CopyTranslationThreeCopies",
                               kCopy,
                               mc::kTranslation,
                               {{kCountItem, "3"}},
                               {},
                               {"10,5"},
                               {},
                               -1,
                               {kSource, segment(30, 25, 70, 25), segment(40, 30, 80, 30),
                                segment(50, 35, 90, 35)}},
                      ModeCase{"CopyTranslationPickedBaseAndTarget",
                               kCopy,
                               mc::kTranslation,
                               {},
                               {},
                               {"^"},
                               {{{0, 0}}, {{0, 40}}},
                               -1,
                               {kSource, segment(20, 60, 60, 60)}},
                      ModeCase{"MoveTranslationTyped",
                               kMove,
                               mc::kTranslation,
                               {},
                               {},
                               {"0,-10"},
                               {},
                               -1,
                               {segment(20, 10, 60, 10)}},
                      ModeCase{"MoveRotationAboutAClickedCentre",
                               kMove,
                               mc::kRotation,
                               {},
                               {"0", "0", "90"},
                               {},
                               {{{20, 20}}},
                               -1,
                               {segment(20, 20, 20, 60)}},
                      ModeCase{"CopyRotationTwoCopiesGrow",
                               kCopy,
                               mc::kRotation,
                               {{kCountItem, "2"}},
                               {"0", "0", "90"},
                               {},
                               {{{20, 20}}},
                               -1,
                               {kSource, segment(20, 20, 20, 60), segment(20, 20, -20, 20)}},
                      ModeCase{"CopyTranslationRotationThreeGrowing",
                               kCopy,
                               mc::kTranslationRotation,
                               {{kCountItem, "3"}},
                               {"0", "0", "90"},
                               {"100,0"},
                               {{{0, 0}}},
                               1,
                               {kSource, segment(80, 20, 80, 60), segment(180, -20, 140, -20),
                                segment(320, -20, 320, -60)}},
                      ModeCase{"CopyTranslationRotationThreeAlike",
                               kCopy,
                               mc::kTranslationRotation,
                               {{kCountItem, "3"}},
                               {"0", "0", "90"},
                               {"100,0"},
                               {{{0, 0}}},
                               0,
                               {kSource, segment(80, 20, 80, 60), segment(180, 20, 180, 60),
                                segment(280, 20, 280, 60)}},
                      ModeCase{"CopyMirrorXAxis",
                               kCopy,
                               mc::kMirrorX,
                               {},
                               {},
                               {},
                               {{{0, 10}}},
                               1,
                               {kSource, segment(20, 0, 60, 0)}},
                      ModeCase{"CopyMirrorYAxis",
                               kCopy,
                               mc::kMirrorY,
                               {},
                               {},
                               {},
                               {{{10, 0}}},
                               1,
                               {kSource, segment(0, 20, -40, 20)}},
                      ModeCase{"CopyMirrorZAxis",
                               kCopy,
                               mc::kMirrorZ,
                               {},
                               {},
                               {},
                               {{{10, 10}}},
                               1,
                               {kSource, segment(0, 0, -40, 0)}},
                      ModeCase{"MoveMirrorPoint",
                               kMove,
                               mc::kMirrorPoint,
                               {},
                               {},
                               {},
                               {{{10, 10}}},
                               1,
                               {segment(0, 0, -40, 0)}},
                      ModeCase{"CopyMirrorAboutTwoPoints",
                               kCopy,
                               mc::kMirrorTwoPoints,
                               {},
                               {},
                               {},
                               {{{0, 0}}, {{0, 100}}},
                               1,
                               {kSource, segment(-20, 20, -60, 20)}},
                      ModeCase{"CopyMatrixThreeColumnsTwoRows",
                               kCopy,
                               mc::kMatrix,
                               {{kColumnsItem, "3"}, {kRowsItem, "2"}},
                               {},
                               {"100,0", "0,50"},
                               {},
                               -1,
                               {kSource, segment(120, 20, 160, 20), segment(220, 20, 260, 20),
                                segment(20, 70, 60, 70), segment(120, 70, 160, 70),
                                segment(220, 70, 260, 70)}},
                      ModeCase{"CopyScaledAboutThePickedBase",
                               kCopy,
                               mc::kTranslation,
                               {{kScaleItem, "2"}},
                               {},
                               {"^"},
                               {{{20, 20}}, {{20, 40}}},
                               -1,
                               {kSource, segment(20, 40, 100, 40)}}),
    [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

// Edit > Copy > Extrusion of the source line by a typed displacement: the
// copy joined to its source by side lines, a surface between them when
// asked, and the source end extended back by a distance.
// Surfaces are on until the box is cleared.
constexpr int kSurfacesItem = 3, kEndPlaneItem = 4, kBackwardsItem = 5;

struct ExtrusionCase {
  const char* name;
  std::vector<int> checked;        // check boxes of the dialog clicked
  std::vector<std::string> typed;  // typed answers after the selection
  int backPlane;                   // -1: not asked, 0 no
  std::vector<Segment> expected;
  int surfaces;  // planes stored
};

class Extrusion : public MoveCopyModes, public ::testing::WithParamInterface<ExtrusionCase> {};

TEST_P(Extrusion, JoinsTheCopyToItsSource) {
  const ExtrusionCase& c = GetParam();
  line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  const std::vector<Segment> before = drawing();
  for (const int item : c.checked) clickInDialog(item);
  clickInDialog(kDlgOkId);
  if (c.backPlane == 0) no();
  selectWindow(10, 10, 70, 30, 40, 20);
  for (const std::string& t : c.typed) type(t);
  fromMenu(kCopy, mc::kExtrude);
  expectDrawing(c.expected);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPlaneClass), c.surfaces);
  expectUndoRedoExact(before);
}

const Segment kExtruded = segment(20, 20, 60, 20, 10);
const Segment kSideA = {20, 20, 0, 20, 20, 10}, kSideB = {60, 20, 0, 60, 20, 10};

INSTANTIATE_TEST_SUITE_P(
    MoveAndCopy, Extrusion,
    ::testing::Values(
        ExtrusionCase{"SideLinesOnly",
                      {kSurfacesItem},
                      {"0,0,10"},
                      -1,
                      {kSource, kExtruded, kSideA, kSideB},
                      0},
        ExtrusionCase{"WithASurface", {}, {"0,0,10"}, -1, {kSource, kExtruded, kSideA, kSideB}, 1},
        ExtrusionCase{"BackByADistance",
                      {kBackwardsItem},
                      {"0,0,10", "5"},
                      0,
                      {kSource, kExtruded, segment(20, 20, 60, 20, -5),
                       Segment{20, 20, -5, 20, 20, 10}, Segment{60, 20, -5, 60, 20, 10}},
                      1}),
    [](const ::testing::TestParamInfo<ExtrusionCase>& i) { return std::string(i.param.name); });

// Edit > Copy > Extrusion ending at a plane of three typed points: each
// copied point is carried along its line of travel onto the plane; a line
// of travel that never meets the plane (parallel to it, or lying in it)
// leaves the point at its transformed place.
struct EndPlaneCase {
  const char* name;
  std::vector<std::array<double, 3>> plane;  // the plane's three points
  std::string displacement;
  std::vector<Segment> expected;
};

class EndPlane : public MoveCopyModes, public ::testing::WithParamInterface<EndPlaneCase> {};

TEST_P(EndPlane, CarriesTheCopyOntoThePlaneWhereItsTravelMeetsIt) {
  const EndPlaneCase& c = GetParam();
  line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  const std::vector<Segment> before = drawing();
  clickInDialog(kSurfacesItem);
  clickInDialog(kEndPlaneItem);
  clickInDialog(kDlgOkId);
  for (const auto& p : c.plane) typePoint(p[0], p[1], p[2]);
  yes();  // the notes on the plane read
  selectWindow(10, 10, 70, 30, 40, 20);
  type(c.displacement);
  fromMenu(kCopy, mc::kExtrude);
  expectDrawing(c.expected);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPlaneClass), 0);
  expectUndoRedoExact(before);
}

const std::vector<std::array<double, 3>> kPlaneAtFive = {{{0, 0, 5}}, {{100, 0, 5}}, {{0, 100, 5}}};

INSTANTIATE_TEST_SUITE_P(
    MoveAndCopy, EndPlane,
    ::testing::Values(EndPlaneCase{"SlantedTravelMeetsThePlane",
                                   kPlaneAtFive,
                                   "10,0,10",
                                   {kSource, segment(25, 20, 65, 20, 5),
                                    Segment{20, 20, 0, 25, 20, 5}, Segment{60, 20, 0, 65, 20, 5}}},
                      EndPlaneCase{"TravelParallelToThePlane",
                                   kPlaneAtFive,
                                   "0,10,0",
                                   {kSource, segment(20, 30, 60, 30), segment(20, 20, 20, 30),
                                    segment(60, 20, 60, 30)}},
                      EndPlaneCase{"TravelInsideThePlane",
                                   {{{0, 0, 0}}, {{100, 0, 0}}, {{0, 100, 0}}},
                                   "0,10,0",
                                   {kSource, segment(20, 30, 60, 30), segment(20, 20, 20, 30),
                                    segment(60, 20, 60, 30)}}),
    [](const ::testing::TestParamInfo<EndPlaneCase>& i) { return std::string(i.param.name); });

// Each item of the Move and Copy menus titles the option dialog with its own
// transformation (the mirror items once showed "Copy" and "Copy and ...").
TEST_F(MoveCopyModes, TheOptionDialogIsTitledWithTheItemsTransformation) {
  const struct {
    int operation, mode;
    const char* title;
  } cases[] = {
      {kMove, 1, "Translation"},
      {kMove, 2, "Rotation"},
      {kMove, 4, "Mirror about two points"},
      {kMove, 5, "Mirror about a point"},
      {kCopy, 3, "Translation and rotation"},
      {kCopy, 6, "Mirror about the X axis"},
      {kCopy, 7, "Mirror about the Y axis"},
      {kCopy, 8, "Mirror about the Z axis"},
      {kCopy, 9, "Matrix copy"},
      {kCopy, 12, "Extrusion"},
  };
  for (const auto& c : cases) {
    std::string title;
    yv::test::lookAtDialog([&](int row) { title = yv::test::textsShown(row).front(); });
    clickInDialog(kDlgCancelId);
    fromMenu(c.operation, c.mode);
    EXPECT_EQ(title, c.title) << "operation " << c.operation << " mode " << c.mode;
  }
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(MoveCopyModes, ACopyCountOfZeroRepeatsSingleCopiesFromOneBasePoint) {
  line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  const std::vector<Segment> before = drawing();
  typeInDialog(kCountItem, "0");
  clickInDialog(kDlgOkId);
  selectWindow(10, 10, 70, 30, 40, 20);
  type("^");  // nothing typed: the base point is clicked
  click(20, 20);
  click(30, 20);  // the first copy's target
  click(20, 50);  // the second, from the same base point
  rightClick();   // no third
  fromMenu(kCopy, mc::kTranslation);
  expectDrawing({kSource, segment(30, 20, 70, 20), segment(20, 50, 60, 50)});
  // Each displacement is an undo step of its own.
  Undo_Steps(1);
  expectDrawing({kSource, segment(30, 20, 70, 20)});
  Undo_Steps(1);
  EXPECT_EQ(drawing(), before);
}

TEST_F(MoveCopyModes, AnInterruptStopsThePassesAfterTheFirstCopy) {
  line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  const std::vector<Segment> before = drawing();
  typeInDialog(kCountItem, "3");
  clickInDialog(kDlgOkId);
  selectWindow(10, 10, 70, 30, 40, 20);
  type("10,5");
  // The user's interrupt, latched as the polling leaves it.
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  fromMenu(kCopy, mc::kTranslation);
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  expectDrawing({kSource, segment(30, 25, 70, 25)});
  expectUndoRedoExact(before);
}

// Translate Box and Translate Entities: no option dialog, each selection
// moved by its typed displacement, the command asking for the next selection
// until none is made.
TEST_F(MoveCopyModes, TranslateBoxRepeatsWithoutTheDialog) {
  constexpr int kTranslateBox = 2;
  line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  const std::vector<Segment> before = drawing();
  // Each box from corner to corner, confirmed by a click inside.
  click(10, 10);
  click(70, 30);
  click(40, 20);
  type("10,5");
  click(15, 15);
  click(85, 35);
  click(50, 25);
  type("10,5");
  rightClick();
  int op = kMove, mode = -mc::kTranslation, source = kTranslateBox, single = 0;
  Move_Copy_Command(op, mode, source, single);
  expectDrawing({segment(40, 30, 80, 30)});
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  Undo_Steps(1);
  expectDrawing({segment(30, 25, 70, 25)});
  Undo_Steps(1);
  EXPECT_EQ(drawing(), before);
}

// Room for only one more symbol: the first pass copies the line and one of
// the two symbols, and the passes stop there.
TEST_F(MoveCopyModes, NoFreeNumberStopsThePasses) {
  line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  yv::test::symbolAt(30, 25);
  yv::test::symbolAt(50, 25);
  const std::vector<Segment> before = drawing();
  const int capacity = Numbering.capacity[yv::kSymbolClass];
  const int threshold = Numbering.threshold[yv::kSymbolClass];
  Numbering.capacity[yv::kSymbolClass] = 3;
  Numbering.threshold[yv::kSymbolClass] = 4;  // no warning
  typeInDialog(kCountItem, "3");
  clickInDialog(kDlgOkId);
  selectWindow(10, 10, 70, 30, 40, 20);
  type("10,5");
  fromMenu(kCopy, mc::kTranslation);
  Numbering.capacity[yv::kSymbolClass] = capacity;
  Numbering.threshold[yv::kSymbolClass] = threshold;
  EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), 3);
  expectDrawing({kSource, segment(30, 25, 70, 25)});
  expectUndoRedoExact(before);
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), 2);
}

TEST_F(MoveCopyModes, MirrorAboutTwoPointsIsRefusedInA3DView) {
  line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  const std::vector<Segment> before = drawing();
  Mark_Drawing_3D();
  fromMenu(kCopy, mc::kMirrorTwoPoints);
  EXPECT_EQ(drawing(), before);
}

// One line moved or copied alone by a typed translation, where its end at
// (60, 20) is shared with a line that is not moved.
struct SharedEndCase {
  const char* name;
  int operation;
  std::vector<Segment> expected;
  bool sharedPointKept;  // the moved line still ends on the shared point
};

class SharedEnd : public MoveCopyModes, public ::testing::WithParamInterface<SharedEndCase> {};

TEST_P(SharedEnd, StretchesTheOtherLineInAMoveAndIsANewPointInACopy) {
  const SharedEndCase& c = GetParam();
  const int a = yv::test::makePoint(20, 20), b = yv::test::makePoint(60, 20);
  const int other = yv::test::makeLine(b, yv::test::makePoint(60, 70));
  const int chosen = yv::test::makeLine(a, b);
  const std::vector<Segment> before = drawing();
  type("10,5");
  int op = c.operation, mode = mc::kTranslation, source = 1;
  int word = yv::entityWord(yv::kLineClass, chosen);
  Move_Copy_Command(op, mode, source, word);
  expectDrawing(c.expected);
  EXPECT_EQ(pointsOf(other, 1), b);
  const int end = pointsOf(highestLine(), 2);
  EXPECT_EQ(end == b, c.sharedPointKept) << "point " << end;
  expectUndoRedoExact(before);
}

INSTANTIATE_TEST_SUITE_P(
    MoveAndCopy, SharedEnd,
    ::testing::Values(
        SharedEndCase{"Move", kMove, {segment(30, 25, 70, 25), segment(70, 25, 60, 70)}, true},
        SharedEndCase{"Copy",
                      kCopy,
                      {segment(20, 20, 60, 20), segment(60, 20, 60, 70), segment(30, 25, 70, 25)},
                      false}),
    [](const ::testing::TestParamInfo<SharedEndCase>& i) { return std::string(i.param.name); });

TEST_F(MoveCopyModes, HeightsBelowTheFlatLimitAreStoredAsZero) {
  struct Case {
    const char* typed;
    double z;
  } cases[] = {{"5,0,0.000005", 0.0}, {"5,0,-0.000009", 0.0}, {"5,0,0.001", 0.001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    yv::test::clearDrawingState();
    const int n = line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
    type(c.typed);
    int op = kCopy, mode = mc::kTranslation, source = 1;
    int word = yv::entityWord(yv::kLineClass, n);
    Move_Copy_Command(op, mode, source, word);
    ASSERT_EQ(linesInUse(), 2);
    const Line_Ends e = ends(highestLine());
    EXPECT_EQ(e.z1, c.z);
    EXPECT_EQ(e.z2, c.z);
  }
}

// One entity of each kind copied alone by a typed translation of (10, 5):
// the copy stands on new points at the translated places.
class PerKindCopy : public MoveCopyModes {
 protected:
  static void copyAlone(int cls, int n) {
    type("10,5");
    int op = kCopy, mode = mc::kTranslation, source = 1;
    int word = yv::entityWord(cls, n);
    Move_Copy_Command(op, mode, source, word);
  }
  static std::array<double, 3> at(int p) {
    std::array<double, 3> xyz{};
    Get_Point_Xyz(p, xyz[0], xyz[1], xyz[2]);
    return xyz;
  }
  static void expectTranslated(int from, int to) {
    EXPECT_NE(from, to);
    const auto a = at(from), b = at(to);
    EXPECT_NEAR(b[0], a[0] + 10, 1e-9);
    EXPECT_NEAR(b[1], a[1] + 5, 1e-9);
    EXPECT_NEAR(b[2], a[2], 1e-9);
  }
};

TEST_F(PerKindCopy, ACurvesChainIsMappedOntoNewPoints) {
  const std::vector<int> points = {yv::test::makePoint(0, 0), yv::test::makePoint(20, 10),
                                   yv::test::makePoint(40, 0)};
  const int n = yv::test::makeCurve(points);
  copyAlone(yv::kCurveClass, n);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kCurveClass), 2);
  const int copy = Drawing_Counts.highest(yv::kCurveClass);
  const std::vector<int> words = yv::chainWords(copy + Chains.curveOffset);
  ASSERT_EQ(words.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) expectTranslated(points[i], std::abs(words[i]));
  EXPECT_EQ(yv::chainWords(n + Chains.curveOffset), points);
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kCurveClass), 1);
}

TEST_F(PerKindCopy, ASymbolIsPlacedAtTheTranslatedPointWithItsTextCopied) {
  const int tie = yv::test::makePoint(1, 2);
  const int n = yv::test::makeSymbol(tie);
  Text_Buffers.text.clear();
  std::memcpy(Text_Buffers.text.chars, "NOTE", 4);
  int page = 0, offset = 0, ref = 0;
  Store_Text(4, page, offset);
  Pack_Text_Ref(ref, 4, page, offset);
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kText] = ref;
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 2.5);
  Put_Symbol(n);
  copyAlone(yv::kSymbolClass, n);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), 2);
  const int copy = Drawing_Counts.highest(yv::kSymbolClass);
  Load_Symbol(copy);
  const Symbol_Record r = Current.symbol.rec;
  EXPECT_NEAR(r.dbl(yv::symbol::kPosition), 11, 1e-9);
  EXPECT_NEAR(r.dbl(yv::symbol::kPosition + 2), 7, 1e-9);
  EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kHeight), 2.5);
  expectTranslated(tie, r.w[yv::symbol::kTie1]);
  ASSERT_NE(r.w[yv::symbol::kText], 0);
  EXPECT_NE(r.w[yv::symbol::kText], ref) << "the copy shares the source's text";
  int length = 0;
  Unpack_Text_Ref(r.w[yv::symbol::kText], length, page, offset);
  Get_Stored_Text(length, page, offset);
  EXPECT_EQ(std::string(Text_Buffers.text.chars, 4), "NOTE");
}

// A line of a symbol line type (12) copied by a window selection: the
// symbol its style word names is the copy's symbol when the symbol was
// copied with it, and stays the same symbol when it was left out.
struct SymbolLineTypeCase {
  const char* name;
  double symbolX, symbolY;  // inside the window (copied) or outside it
  bool followsTheCopy;
};

class SymbolLineType : public PerKindCopy,
                       public ::testing::WithParamInterface<SymbolLineTypeCase> {};

TEST_P(SymbolLineType, TheCopysSymbolIndexFollowsItsSymbol) {
  const SymbolLineTypeCase& c = GetParam();
  constexpr int kSymbolLineType = 12, kLowHalf = 0x0203;
  const int n = line(kLine[0], kLine[1], 0, kLine[2], kLine[3], 0);
  const int symbol = yv::test::symbolAt(c.symbolX, c.symbolY);
  std::int32_t pair[2];
  Get_Store_Pair(Stores.lineAttrs, n, pair);
  pair[0] = (symbol << 16) | kLowHalf;
  Set_Attribute_Line_Type(pair[1], kSymbolLineType);
  Put_Store_Pair(Stores.lineAttrs, n, pair);
  clickInDialog(kDlgOkId);
  selectWindow(10, 10, 70, 30, 40, 20);
  type("10,5");
  fromMenu(kCopy, mc::kTranslation);
  ASSERT_EQ(linesInUse(), 2);
  const int copiedSymbol = Drawing_Counts.highest(yv::kSymbolClass);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), c.followsTheCopy ? 2 : 1);
  const int style = Get_Line_Attr(highestLine());
  EXPECT_EQ(style & 0xFFFF, kLowHalf);
  EXPECT_EQ(static_cast<std::uint32_t>(style) >> 16,
            static_cast<std::uint32_t>(c.followsTheCopy ? copiedSymbol : symbol));
  EXPECT_EQ(Get_Line_Attr(n), pair[0]) << "the source line changed";
}

INSTANTIATE_TEST_SUITE_P(MoveAndCopy, SymbolLineType,
                         ::testing::Values(SymbolLineTypeCase{"SymbolCopiedWithTheLine", 40, 25,
                                                              true},
                                           SymbolLineTypeCase{"SymbolLeftOut", 150, 80, false}),
                         [](const ::testing::TestParamInfo<SymbolLineTypeCase>& i) {
                           return std::string(i.param.name);
                         });

// A symbol turned to 30 degrees copied alone by a mirror about the line
// y = 10: placed at the mirrored point, its orientation kept only when it
// is a symbol that keeps it (code 1000 and up) and the question says yes.
struct SymbolMirrorCase {
  const char* name;
  int code;
  bool yes;
  bool angleKept;
};

class SymbolMirror : public PerKindCopy, public ::testing::WithParamInterface<SymbolMirrorCase> {};

TEST_P(SymbolMirror, KeepsTheOrientationOnlyWhenAskedAndMarked) {
  const SymbolMirrorCase& c = GetParam();
  const int n = yv::test::makeSymbol(yv::test::makePoint(40, 20), 0, c.code);
  Load_Symbol(n);
  Current.symbol.rec.setDbl(yv::symbol::kPosition, 40);
  Current.symbol.rec.setDbl(yv::symbol::kPosition + 2, 20);
  Current.symbol.rec.setDbl(yv::symbol::kAngles, 30);
  Put_Symbol(n);
  click(0, 10);  // the mirror's centre
  c.yes ? yes() : no();
  int op = kCopy, mode = mc::kMirrorX, source = 1;
  int word = yv::entityWord(yv::kSymbolClass, n);
  Move_Copy_Command(op, mode, source, word);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), 2);
  Load_Symbol(Drawing_Counts.highest(yv::kSymbolClass));
  const Symbol_Record r = Current.symbol.rec;
  EXPECT_NEAR(r.dbl(yv::symbol::kPosition), 40, 1e-9);
  EXPECT_NEAR(r.dbl(yv::symbol::kPosition + 2), 0, 1e-9);
  const bool kept = std::fabs(r.dbl(yv::symbol::kAngles) - 30) < 1e-9 &&
                    std::fabs(r.dbl(yv::symbol::kAngles + 2)) < 1e-9;
  EXPECT_EQ(kept, c.angleKept) << r.dbl(yv::symbol::kAngles) << ", "
                               << r.dbl(yv::symbol::kAngles + 2) << ", "
                               << r.dbl(yv::symbol::kAngles + 4);
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), 1);
}

INSTANTIATE_TEST_SUITE_P(
    MoveAndCopy, SymbolMirror,
    ::testing::Values(SymbolMirrorCase{"KeepingSymbolAnsweredYes", 1000, true, true},
                      SymbolMirrorCase{"KeepingSymbolAnsweredNo", 1000, false, false},
                      SymbolMirrorCase{"PlainSymbolAnsweredYes", 1, true, false}),
    [](const ::testing::TestParamInfo<SymbolMirrorCase>& i) { return std::string(i.param.name); });

// A symbol inside the window copied with a scale of 2 about the picked base
// point (20, 20) to (20, 40): placed at the scaled place, its height scaled.
TEST_F(PerKindCopy, AScaledCopyScalesTheSymbolsHeight) {
  const int n = yv::test::symbolAt(40, 20);
  Load_Symbol(n);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 2.5);
  Put_Symbol(n);
  typeInDialog(kScaleItem, "2");
  clickInDialog(kDlgOkId);
  selectWindow(10, 10, 70, 30, 40, 20);
  type("^");
  click(20, 20);
  click(20, 40);
  fromMenu(kCopy, mc::kTranslation);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), 2);
  Load_Symbol(Drawing_Counts.highest(yv::kSymbolClass));
  const Symbol_Record r = Current.symbol.rec;
  EXPECT_NEAR(r.dbl(yv::symbol::kPosition), 60, 1e-9);
  EXPECT_NEAR(r.dbl(yv::symbol::kPosition + 2), 40, 1e-9);
  EXPECT_DOUBLE_EQ(r.dbl(yv::symbol::kHeight), 5.0);
  Load_Symbol(n);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(yv::symbol::kHeight), 2.5);
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), 1);
}

// A curve of one bulged arc piece copied alone: a mirror turns the arc's
// marker over, a translation keeps it.
TEST_F(PerKindCopy, AMirroredCurvesArcMarkersAreReversed) {
  const int marker = yv::curve_words::kBulgeBase + 2500000;
  struct Case {
    const char* what;
    int mode;
    int reversed;
  } cases[] = {{"translation", mc::kTranslation, 0}, {"mirror about the x axis", mc::kMirrorX, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const int a = yv::test::makePoint(20, 20), b = yv::test::makePoint(60, 20);
    const int n = yv::test::makeCurve({a, b + yv::curve_words::kArcEndBase, marker});
    if (c.mode == mc::kTranslation) {
      type("10,5");
    } else {
      click(0, 10);  // the mirror's centre
      yes();         // the orientation question
    }
    int op = kCopy, mode = c.mode, source = 1;
    int word = yv::entityWord(yv::kCurveClass, n);
    Move_Copy_Command(op, mode, source, word);
    ASSERT_EQ(Drawing_Counts.inUse(yv::kCurveClass), 2);
    const std::vector<int> words =
        yv::chainWords(Drawing_Counts.highest(yv::kCurveClass) + Chains.curveOffset);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[2], c.reversed != 0 ? Reverse_Curve_Marker(marker) : marker);
    EXPECT_EQ(yv::chainWords(n + Chains.curveOffset),
              (std::vector<int>{a, b + yv::curve_words::kArcEndBase, marker}));
  }
}

TEST_F(PerKindCopy, APlanesOutlineIsMappedOntoNewPoints) {
  const std::vector<int> outline = {yv::test::makePoint(0, 0), yv::test::makePoint(30, 0),
                                    yv::test::makePoint(30, 30)};
  std::vector<int> loop = outline;
  loop.push_back(outline[0]);
  const int n = yv::test::makePlane(loop);
  ASSERT_GT(n, 0);
  copyAlone(yv::kPlaneClass, n);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kPlaneClass), 2);
  const int copy = Drawing_Counts.highest(yv::kPlaneClass);
  const std::vector<int> source = yv::chainWords(n + Chains.planeOffset);
  const std::vector<int> words = yv::chainWords(copy + Chains.planeOffset);
  ASSERT_EQ(words.size(), source.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    if (source[i] > 0) expectTranslated(source[i], words[i]);
}

// A plane whose first edge is a curve that is not itself selected: copying
// the plane alone copies the edge curve with it, onto translated points.
TEST_F(PerKindCopy, AnUnselectedEdgeCurveGoesWithItsPlane) {
  const int a = yv::test::makePoint(0, 0), m = yv::test::makePoint(15, 10);
  const int b = yv::test::makePoint(30, 0), d = yv::test::makePoint(15, -20);
  const int edge = yv::test::makeCurve({a, m, b});
  // From a along the curve to b, then straight on by d back to a.
  const int n = yv::test::makePlane({-a, -edge, b, d, a});
  ASSERT_GT(n, 0);
  copyAlone(yv::kPlaneClass, n);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kPlaneClass), 2);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kCurveClass), 2) << "the edge curve was not copied";
  const int copy = Drawing_Counts.highest(yv::kPlaneClass);
  const int edgeCopy = Drawing_Counts.highest(yv::kCurveClass);
  const std::vector<int> words = yv::chainWords(copy + Chains.planeOffset);
  ASSERT_EQ(words.size(), 5u);
  EXPECT_EQ(words[1], -edgeCopy);
  expectTranslated(a, -words[0]);
  expectTranslated(b, words[2]);
  const std::vector<int> curve = yv::chainWords(edgeCopy + Chains.curveOffset);
  ASSERT_EQ(curve.size(), 3u);
  expectTranslated(m, curve[1]);
  EXPECT_EQ(curve[0], -words[0]) << "the copied curve starts on the copied plane's point";
  EXPECT_EQ(yv::chainWords(n + Chains.planeOffset), (std::vector<int>{-a, -edge, b, d, a}));
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPlaneClass), 1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kCurveClass), 1);
}

TEST_F(PerKindCopy, ADimensionWhosePointCannotBeMappedIsNotCopied) {
  const int a = yv::test::makePoint(0, 0), b = yv::test::makePoint(50, 0);
  const int n = yv::test::makeDimension(a, b);
  // The transformation of a pass whose point map holds a but not b.
  Set_Move_Transform(1, 1, 1, 10, 5, 0, 0, 0, 0);
  yv::noteMoveCopyLastNumbers();
  yv::moveCopyEntry(yv::kPointClass, a) = yv::test::makePoint(10, 5);
  int result = -1;
  Copy_Dimension_Transformed(n, kCopy, result, 0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kDimensionClass), 1);
  // With both points mapped the copy is made on the new points.
  yv::moveCopyEntry(yv::kPointClass, b) = yv::test::makePoint(60, 5);
  Copy_Dimension_Transformed(n, kCopy, result, 0);
  ASSERT_GT(result, 0);
  Load_Dimension(result);
  EXPECT_EQ(Current.dimension.rec.w[yv::dimension::kFirstPoint], yv::mappedPoint(a));
  EXPECT_EQ(Current.dimension.rec.w[yv::dimension::kSecondPoint], yv::mappedPoint(b));
}

}  // namespace

// Copied lines are drawn by the picture's redraw at the end of the command,
// not one by one; when that redraw cannot happen (a linked drawing being
// read) each copy is drawn as it is made. Both ways store the same records
// and the same journal. (This window shows no full redraw; the program
// runs compare the redrawn picture of a copy with their golden.)
class CopyDrawing : public MoveCopyModes {
 protected:
  struct Outcome {
    std::vector<Segment> lines;
    std::vector<std::vector<std::int32_t>> journal;
    int pixelsChanged = 0;
  };
  Outcome copyTwoLines(bool redrawAllowed) {
    yv::test::clearDrawingState();
    const std::string path = (dir_ / (redrawAllowed ? "later.jnl" : "each.jnl")).string();
    Close_Unit(yv::journal::kUnit);
    EXPECT_EQ(yv::journal::openAt(path), 0);
    line(20, 20, 0, 60, 20, 0);
    line(60, 20, 0, 60, 50, 0);
    Redraw_Picture();
    int w = 0, h = 0;
    const std::vector<unsigned> before = yv::test::drawingWindowPixels(w, h);
    Regeneration_State.linkLoad = redrawAllowed ? 0 : 1;
    clickInDialog(kDlgOkId);
    selectWindow(10, 10, 70, 60, 40, 20);
    type("30,40");
    fromMenu(kCopy, mc::kTranslation);
    Regeneration_State.linkLoad = 0;
    Outcome o;
    o.lines = drawing();
    for (const auto& e : yv::test::journalEntries(path)) o.journal.push_back(e.words);
    const std::vector<unsigned> after = yv::test::drawingWindowPixels(w, h);
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
      o.pixelsChanged += before[i] != after[i] ? 1 : 0;
    return o;
  }
};

TEST_F(CopyDrawing, DrawingTheCopiesAtTheEndStoresWhatDrawingEachOneStores) {
  const Outcome later = copyTwoLines(true);
  const Outcome each = copyTwoLines(false);
  EXPECT_EQ(later.lines, sorted({segment(20, 20, 60, 20), segment(60, 20, 60, 50),
                                 segment(50, 60, 90, 60), segment(90, 60, 90, 90)}));
  EXPECT_EQ(each.lines, later.lines);
  ASSERT_FALSE(later.journal.empty());
  EXPECT_EQ(each.journal, later.journal);
  EXPECT_GT(each.pixelsChanged, 60) << "without the redraw each copy is drawn as it is made";
}

// Hidden lines (here unflagged while only flagged entities are shown) take
// no part in a move or copy of the whole drawing: a copy leaves them and
// their points behind, a move leaves them in place.
struct HiddenCase {
  const char* name;
  int operation;
  std::vector<Segment> expected;
  int newPoints;
};

class HiddenLines : public MoveCopyModes, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenLines, StayOutOfThePasses) {
  const HiddenCase& c = GetParam();
  const int shown = line(20, 20, 0, 60, 20, 0);
  const int touching = line(60, 20, 0, 60, 50, 0);
  const int alone = line(30, 40, 0, 50, 40, 0);
  const int style = Get_Line_Attr(shown);  // also loads the line's layer word
  Current.attrLayerWord |= yv::layer_word::kFlagValue;
  Set_Line_Attr(shown, style);
  Current.layerFilterMode = yv::visibility::kFilterFlagged;
  for (const int n : {touching, alone}) ASSERT_EQ(Is_Entity_Hidden(yv::kLineClass, n), 1);
  const int points = Drawing_Counts.inUse(yv::kPointClass);
  const std::vector<Segment> before = drawing();
  clickInDialog(kDlgOkId);
  constexpr int kEverything = 1;
  yv::test::answerDialogBox(kEverything);
  yv::test::answerDialogBox(kDlgOkId);
  type("30,40");
  fromMenu(c.operation, mc::kTranslation);
  expectDrawing(c.expected);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), points + c.newPoints);
  expectUndoRedoExact(before);
  Current.layerFilterMode = 0;
}

INSTANTIATE_TEST_SUITE_P(
    MoveAndCopy, HiddenLines,
    ::testing::Values(HiddenCase{"Copy",
                                 kCopy,
                                 {segment(20, 20, 60, 20), segment(60, 20, 60, 50),
                                  segment(30, 40, 50, 40), segment(50, 60, 90, 60)},
                                 2},
                      HiddenCase{"Move",
                                 kMove,
                                 {segment(50, 60, 90, 60), segment(60, 20, 60, 50),
                                  segment(30, 40, 50, 40)},
                                 0}),
    [](const auto& info) { return std::string(info.param.name); });
