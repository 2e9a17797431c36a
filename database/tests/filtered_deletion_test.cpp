// Edit > Delete Block and Delete Undisplayed Entities: what a box holds (or
// what lies outside it) of the kinds switched on, number ranges, the
// not-shown question, and the delete of hidden entities; each one undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/filtered_deletion.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/style_words.h"
#include "graphics/attribute_words.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/pick_messages.h"
#include "database/visibility.h"
#include "database/file_name_forms.h"
#include "geometry/view_projection.h"
#include "graphics/tests/headless_drawing.h"
#include "gui/dlg_table.h"
#include "gui/command_path.h"

using namespace yv;
using namespace yv::test;
using namespace yv::filtered_delete;

namespace {

constexpr int kWindowItem = 2;
constexpr int kHiddenLayer = 7;

// A drawing of one entity of every kind inside the box (0, 0)-(50, 50), a
// line crossing its edge and a line outside it.
struct Fixture_Drawing {
  int line = 0, curve = 0, circle = 0, plane = 0, symbol = 0, text = 0, dimension = 0;
  int crossing = 0, outside = 0, freePoint = 0;
};

class FilteredDeletion : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();
    resetView3D();
    resetSelectionState();
    Selection_State.owner = 0;
    Symbol_File_Table.count = 1;
    usePromptFile();  // the choices the dialogs show
    ASSERT_TRUE(drawing_.open());
    // Its questions are dialog windows beside the drawing window.
    ASSERT_TRUE(yv::test::startDialogLayer());
  }
  void TearDown() override {
    yv::test::resetToolkitState();
    drawing_.close();
    yv::test::clearDialogScript();
    resetSelectionState();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Prompt_Line_State.importRunning = 0;
    resetMessageCatalogue();
    FreshJournal::TearDown();
  }

  Fixture_Drawing build() {
    Fixture_Drawing d;
    d.line = makeLine(makePoint(5, 5), makePoint(15, 5));
    d.curve = makeCurve({makePoint(5, 20), makePoint(10, 25), makePoint(15, 20)});
    Load_Curve(d.curve);
    Current.curve.rec.setExtents(curve::kExtents, Extents_Block{{15, 5, 25, 20, 0, 0}});
    Put_Curve(d.curve);
    d.circle = makeCircle(makePoint(30, 30), makePoint(33, 30));
    d.plane = makePlane({makePoint(20, 5), makePoint(25, 5), makePoint(25, 10), makePoint(20, 5)});
    d.symbol = makeSymbol(makePoint(40, 10), 0, 1 + 65536);
    d.text = makeSymbol(makePoint(40, 20), 0, 998);
    d.dimension = makeDimension(makePoint(5, 40), makePoint(15, 40));
    d.crossing = makeLine(makePoint(45, 45), makePoint(80, 45));
    d.outside = makeLine(makePoint(70, 70), makePoint(90, 70));
    d.freePoint = makePoint(10, 45);
    Journal_Step(0);
    return d;
  }

  // The user's window from (0, 0) to (50, 50), a plain selection.
  void answerBox() {
    yv::test::chooseInDialog(kWindowItem);
    drawing_.windowClicks(0, 0, 50, 50);
    yv::test::chooseInDialog(0);
  }

  // The box answered and the selection built from it; its active word.
  int boxSelection() {
    answerBox();
    int active = 0, status = 0;
    Begin_Selection(active, status, 0, -1, kSelectPrompt);
    EXPECT_EQ(status, 1);
    return active;
  }

  // Which of the fixture's entities are still there, in the struct's order.
  static std::string live(const Fixture_Drawing& d) {
    std::string s;
    s += lineLive(d.line) ? 'L' : '-';
    Load_Curve(d.curve);
    s += Current.curve.rec.w[curve::kStyle] != -9999 ? 'C' : '-';
    Load_Circle(d.circle);
    s += Current.circle.rec.w[circle::kCentre] != 0 ? 'O' : '-';
    Load_Plane(d.plane);
    s += Current.plane.rec.w[plane::kStyle] != -9999 ? 'P' : '-';
    for (int n : {d.symbol, d.text}) {
      Load_Symbol(n);
      s += Current.symbol.rec.w[symbol::kCode] != 0 ? 'S' : '-';
    }
    Load_Dimension(d.dimension);
    s += Current.dimension.rec.w[dimension::kFirstPoint] != 0 ? 'D' : '-';
    s += lineLive(d.crossing) ? 'X' : '-';
    s += lineLive(d.outside) ? 'Y' : '-';
    s += Point_Exists(d.freePoint) == 0 ? 'p' : '-';
    return s;
  }
  static bool lineLive(int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return p1 != 0;
  }
  static void hideLayer(int layer) { Layer_Table.state[layer] = 0; }
  static void onLayer(int lineNumber, int layer) {
    const int style = Get_Line_Attr(lineNumber);
    Set_Layer_Field(Current.attrLayerWord, layer);
    Set_Line_Attr(lineNumber, style);
  }

  Headless_Drawing drawing_;
};

TEST_F(FilteredDeletion, ABoxWithEveryKindDeletesWhatLiesWhollyInsideAndTheFreePoints) {
  const Fixture_Drawing d = build();
  const std::string before = live(d);
  EXPECT_EQ(before, "LCOPSSDXYp");
  answerBox();
  yv::test::clickInDialog(kDlgOkId);  // the kind dialog, every item as preset
  yvSetMenuOption(1, 1);
  Delete_Filtered_Entities(1);
  // The free point is not in a plain selection: it stays.
  EXPECT_EQ(live(d), "-------XYp");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  Undo_Steps(1);
  EXPECT_EQ(live(d), before) << "one undo step gives everything back";
}

TEST_F(FilteredDeletion, EachKindSwitchAloneAndTogetherDeletesOnlyItsKinds) {
  struct Case {
    const char* what;
    std::vector<int> items;
    const char* left;
  } cases[] = {
      {"lines", {kLines}, "-COPSSDXYp"},
      {"curves", {kCurves}, "L-OPSSDXYp"},
      {"circles", {kCircles}, "LC-PSSDXYp"},
      {"planes", {kPlanes}, "LCO-SSDXYp"},
      {"symbols", {kSymbols}, "LCOP-SDXYp"},
      {"texts: the reference symbol", {kTexts}, "LCOPS-DXYp"},
      {"symbols and texts", {kSymbols, kTexts}, "LCOP--DXYp"},
      {"dimensions", {kDimensions}, "LCOPSS-XYp"},
      {"points alone: not every kind on", {kPoints}, "LCOPSSDXYp"},
      {"lines and circles", {kLines, kCircles}, "-C-PSSDXYp"},
  };
  for (const Case& c : cases) {
    clearDrawingState();
    resetSelectionState();
    const Fixture_Drawing d = build();
    answerBox();
    int active = 0, status = 0;
    Begin_Selection(active, status, 0, -1, kSelectPrompt);
    ASSERT_EQ(status, 1) << c.what;
    Kind_Run r;
    r.mode = 1;
    for (int i : c.items) r.on[static_cast<std::size_t>(i)] = true;
    deleteByKinds(r);
    EXPECT_EQ(live(d), c.left) << c.what;
    End_Highlight(active);
  }
}

TEST_F(FilteredDeletion, OutsideTakesWhatLiesOutsideAndWhatCrossesTheEdge) {
  const Fixture_Drawing d = build();
  int active = boxSelection();
  Kind_Run r;
  r.mode = 1;
  r.on[kLines] = r.on[kArea] = true;
  deleteByKinds(r);
  EXPECT_EQ(live(d), "LCOPSSD--p");
  End_Highlight(active);
}

TEST_F(FilteredDeletion, HiddenDimensionsAndHiddenLinesInsideTheBoxStay) {
  const Fixture_Drawing d = build();
  Load_Dimension(d.dimension);
  Set_Layer_Field(Current.dimension.rec.w[dimension::kLayer], kHiddenLayer);
  Put_Dimension(d.dimension);
  onLayer(d.line, kHiddenLayer);
  hideLayer(kHiddenLayer);
  answerBox();
  yv::test::clickInDialog(kDlgOkId);  // the kind dialog
  yvSetMenuOption(1, 1);
  Delete_Filtered_Entities(1);
  EXPECT_EQ(live(d), "L-----DXYp");
}

TEST_F(FilteredDeletion, ARangeOfModeOneIsTheWholeRangeAndFromIsAtLeastOne) {
  int from = -5, to = 0, status = 9;
  Ask_Number_Range(1, 0, 12, from, to, status);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 12);
  EXPECT_EQ(status, 0);
  yv::test::answerInDialog("3");
  yv::test::answerInDialog("99");  // above the last number: refused and asked again
  yv::test::answerInDialog("7");
  Ask_Number_Range(0, 1, 12, from, to, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(from, 3);
  EXPECT_EQ(to, 7);
}

TEST_F(FilteredDeletion, AskedRangesLimitTheDeleteToTheirNumbersAndACancelStopsIt) {
  // Outside the box with lines on: the crossing and the outside line are
  // wanted; the range asked for lines decides which of them go.
  struct Case {
    const char* what;
    std::vector<std::string> answers;  // from, to; "!" cancels
    const char* left;
  } cases[] = {
      {"every line", {"1", "3"}, "LCOPSSD--p"},
      {"up to the crossing line", {"1", "2"}, "LCOPSSD-Yp"},
      {"the outside line alone", {"3", "3"}, "LCOPSSDX-p"},
      {"the line inside alone: nothing wanted", {"1", "1"}, "LCOPSSDXYp"},
      {"cancelled at from", {"!"}, "LCOPSSDXYp"},
      {"cancelled at to", {"2", "!"}, "LCOPSSDXYp"},
  };
  for (const Case& c : cases) {
    clearDrawingState();
    resetSelectionState();
    const Fixture_Drawing d = build();
    ASSERT_EQ(d.line, 1);
    ASSERT_EQ(d.crossing, 2);
    ASSERT_EQ(d.outside, 3);
    answerBox();
    int active = 0, status = 0;
    Begin_Selection(active, status, 0, -1, kSelectPrompt);
    ASSERT_EQ(status, 1) << c.what;
    for (const std::string& a : c.answers) yv::test::answerInDialog(a);
    Kind_Run r;
    r.mode = 0;
    r.on[kLines] = r.on[kArea] = true;
    deleteByKinds(r);
    EXPECT_EQ(live(d), c.left) << c.what;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
    End_Highlight(active);
    yv::test::clearDialogScript();
  }
}

TEST_F(FilteredDeletion, TheNotShownQuestionYesNoAndCancel) {
  struct Case {
    const char* what;
    int control;
    const char* left;
  } cases[] = {
      // Yes: the hidden line goes, then the free points without asking
      // more than the points' own question (answered yes).
      {"yes", yv::prompt_form::kOk, "-COPSSDXY-"},
      // No: hidden entities are kept, and the user leaves the selection
      // that follows.
      {"no", yv::prompt_form::kNo, "LCOPSSDXYp"},
      {"cancel", yv::prompt_form::kCancel, "LCOPSSDXYp"},
  };
  for (const Case& c : cases) {
    clearDrawingState();
    resetLayerTable();
    resetSelectionState();
    const Fixture_Drawing d = build();
    onLayer(d.line, kHiddenLayer);
    hideLayer(kHiddenLayer);
    yv::test::clickInDialog(c.control);
    if (c.control == yv::prompt_form::kOk)
      yv::test::clickInDialog(yv::prompt_form::kOk);  // delete the free points
    if (c.control == yv::prompt_form::kNo)
      yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the selection method list
    yvSetMenuOption(1, 1);
    Delete_Filtered_Entities(0);
    EXPECT_EQ(live(d), c.left) << c.what;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
    yv::test::clearDialogScript();
  }
}

TEST_F(FilteredDeletion, HiddenEntitiesOfEveryClassGoInOneUndoStep) {
  const Fixture_Drawing d = build();
  for (int n : {d.line, d.crossing}) onLayer(n, kHiddenLayer);
  Load_Circle(d.circle);
  Set_Layer_Field(Current.circle.rec.w[circle::kLayer], kHiddenLayer);
  Put_Circle(d.circle);
  Load_Symbol(d.text);
  Set_Layer_Field(Current.symbol.rec.w[symbol::kLayer], kHiddenLayer);
  Put_Symbol(d.text);
  hideLayer(kHiddenLayer);
  Delete_Hidden_Entities(1, 1);
  // The free point and the points of the deleted entities go without a
  // question: the no-question flag.
  EXPECT_EQ(live(d), "-C-PS-D-Y-");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  Undo_Steps(1);
  EXPECT_EQ(live(d), "LCOPSSDXYp");
}

TEST_F(FilteredDeletion, ThePointQuestionIsAskedUnlessAnImportRuns) {
  struct Case {
    const char* what;
    int import;
    std::vector<int> answers;
    const char* left;
  } cases[] = {
      {"asked, yes", 0, {yv::prompt_form::kOk}, "LCOPSSDXY-"},
      {"asked, no", 0, {yv::prompt_form::kNo}, "LCOPSSDXYp"},
      {"import running: not asked", 1, {}, "LCOPSSDXY-"},
  };
  for (const Case& c : cases) {
    clearDrawingState();
    const Fixture_Drawing d = build();
    Prompt_Line_State.importRunning = c.import;
    for (int a : c.answers) yv::test::clickInDialog(a);
    Delete_Hidden_Entities(1, 0);
    EXPECT_EQ(live(d), c.left) << c.what;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
    yv::test::clearDialogScript();
  }
}

TEST_F(FilteredDeletion, ShownEntitiesGoWhenTheHiddenStateAskedIsZero) {
  const Fixture_Drawing d = build();
  onLayer(d.outside, kHiddenLayer);
  hideLayer(kHiddenLayer);
  Delete_Hidden_Entities(0, 1);
  EXPECT_EQ(live(d), "--------Y-");
}

// The whole drawing chosen as the selection: the eight-item dialog (no
// inside or outside) as preset takes every entity wherever it lies, and the
// free point with them.
TEST_F(FilteredDeletion, TheWholeDrawingTakesEveryEntityWhereverItLies) {
  constexpr int kWholeDrawingItem = 1;
  const Fixture_Drawing d = build();
  yv::test::chooseInDialog(kWholeDrawingItem);
  yv::test::clickInDialog(kDlgOkId);  // the kind dialog
  yvSetMenuOption(1, 1);
  Delete_Filtered_Entities(1);
  EXPECT_EQ(live(d), "----------");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog was shown, nothing more was asked";
  Undo_Steps(1);
  EXPECT_EQ(live(d), "LCOPSSDXYp");
}

// Entities picked one at a time: no dialog, every kind but points; what was
// not picked stays.
TEST_F(FilteredDeletion, PickedEntitiesGoWithoutTheKindDialog) {
  const Fixture_Drawing d = build();
  // The line outside the box and the circle's rim, then the right button.
  drawing_.clicks(
      {clickStep(80, 70), clickStep(33, 30), clickStep(0, 0, Headless_Drawing::kRight)});
  yvSetMenuOption(kPickSub, 1);
  Delete_Filtered_Entities(1);
  EXPECT_EQ(live(d), "LC-PSSDX-p");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  Undo_Steps(1);
  EXPECT_EQ(live(d), "LCOPSSDXYp");
}

// Symbol strings are taken one symbol file at a time; a string whose file is
// not in the table goes in the first pass: none is left behind.
TEST_F(FilteredDeletion, SymbolsOfEverySymbolFileAndOfAnUnknownFileGo) {
  Symbol_File_Table.count = 2;
  const Fixture_Drawing d = build();
  const int second = makeSymbol(makePoint(42, 12), 0, 1 + 2 * 65536);
  const int unknown = makeSymbol(makePoint(44, 14), 0, 1 + 5 * 65536);
  Journal_Step(0);
  int active = boxSelection();
  Kind_Run r;
  r.mode = 1;
  r.on[kSymbols] = true;
  deleteByKinds(r);
  EXPECT_EQ(live(d), "LCOP-SDXYp") << "the text is no symbol string";
  for (int n : {second, unknown}) {
    Load_Symbol(n);
    EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 0) << n;
  }
  End_Highlight(active);
}

}  // namespace
