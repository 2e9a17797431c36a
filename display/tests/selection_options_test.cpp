// The option dialog of the change and selection commands in both forms: the
// result and second word for the item combinations, the items that end it
// early, the class-free form showing again while nothing is on; and taking
// the settings from an entity the user points at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/text_store.h"
#include "console/text_buffers.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/tests/symbol_makers.h"
#include "database/utilities.h"
#include "display/entity_settings.h"
#include "display/hatch_state.h"
#include "display/selection_options.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_settings.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kOk = kDlgOkId, kCancel = kDlgCancelId;
constexpr int kEscape = -1;  // the Escape key, not a control

// The user's answers to the dialog, in order: an item number clicks that
// item (a check box turns over), kOk and kCancel end it, and so does Escape.
void answers(const std::vector<int>& controls) {
  // The steps are queued here and used up once a dialog runs, so this must be called before the
  // prompt under test.
  for (int c : controls) {
    if (c == kEscape)
      yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    else
      yv::test::clickInDialog(c);
  }
}

// Stores a text and returns the one-word reference that a dimension record keeps for it, packed
// from length, page and offset. The text travels through the shared Text_Buffers.text, so whatever
// stood there is lost.
int storedText(const std::string& text) {
  Text_Buffers.text.set(text);
  int page = 0, offset = 0, ref = 0;
  Store_Text(static_cast<int>(text.size()), page, offset);
  Pack_Text_Ref(ref, static_cast<int>(text.size()), page, offset);
  return ref;
}

// Runs the option dialogs from queued answers, while picks in the drawing come from the separate
// queue of ScriptedPickTest. The dialog queue is emptied before and after a test, so answers left
// by a failed test cannot reach the next one's dialog.
class SelectionOptions : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    ScriptedPickTest::TearDown();
  }
};

// With a class given, the items start switched on, so a first click on one turns it off. Item 1
// stands for the whole set: switching it off clears the others, and switching it on again sets
// them.
TEST_F(SelectionOptions, TheClassFormGivesTheResultAndSecondWordOfItsItems) {
  struct Case {
    const char* what;
    int cls;
    std::vector<int> controls;
    int result, second, status;
  };
  // Items 2 to 6 are the decimal digits of the result, from 1 for item 2 up to 10000 for item 6.
  // In the second case item 1 clears the set, then item 3 adds 10 and item 6 adds 10000, giving
  // 10010. The full set is answered as -1, not 11111, and the kind toggle as 99999. OK with
  // nothing on is accepted here and gives 0.
  const Case cases[] = {
      {"OK as the items start: all", kLineClass, {kOk}, -1, 0, 0},
      {"item 1 off, items 3 and 6 on", kLineClass, {1, 3, 6, kOk}, 10010, 0, 0},
      {"item 2 off switches item 1 off", kLineClass, {2, kOk}, 11110, 0, 0},
      {"a circle has no kind item 5", kCircleClass, {2, kOk}, 10110, 0, 0},
      {"a curve's kind item goes to the second word", kCurveClass, {1, 5, kOk}, 0, 100, 0},
      {"item 1 back on switches every item on", kLineClass, {1, 1, kOk}, -1, 0, 0},
      {"the kind toggle", kLineClass, {8, kOk}, 99999, 0, 0},
      {"the kind toggle switches items 1 to 6 off", kLineClass, {8, 8, kOk}, 0, 0, 0},
      {"cancel", kLineClass, {3, kCancel}, 0, 0, 1},
      {"Escape is a cancel", kLineClass, {3, kEscape}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers(c.controls);
    // The 7s are values no case expects, so an output the prompt left unwritten shows up, also
    // after a cancel, which has to set both words to 0.
    int result = 7, second = 7, first = 0, last = 0, status = 7;
    Selection_Options_Prompt(result, second, c.cls, first, last, status);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(status, c.status);
    // A dialog that ended too early would leave steps in the queue, to be taken by the next case.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

// No OK is queued: as soon as items 8 and 9 are both on, in either order, the dialog closes by
// itself and the selection starts. The Escape queued after the answers therefore goes to that
// selection.
TEST_F(SelectionOptions, TheKindToggleWithTheRangeEndsTheDialogAtOnce) {
  struct Case {
    const char* what;
    std::vector<int> controls;
  };
  const Case cases[] = {
      {"item 8, then item 9", {8, 9}},
      {"item 9, then item 8", {9, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers(c.controls);
    // The selection that follows is cancelled: nothing to work on.
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    // first starts at -5 so that the test can tell that a cancelled selection leaves it untouched.
    int result = 0, second = 0, first = -5, last = -5, status = 0;
    Selection_Options_Prompt(result, second, kLineClass, first, last, status);
    EXPECT_EQ(result, 99999);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(status, 1) << "nothing selected";
    EXPECT_EQ(first, -5);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

// Item 9 asks for a selection after OK and is reported in the second word as 1. The result stays
// -1, since the other items were not touched.
TEST_F(SelectionOptions, TheRangeItemSelectsAndGivesTheClassesNumberRange) {
  makeLine(makePoint(0, 10), makePoint(40, 10));
  makeLine(makePoint(0, 20), makePoint(40, 20));
  // The dialog steps are used in the order queued: item 9, OK, the selection method, then the
  // closing choice. The three clicks wait in their own queue and are taken between the last two.
  answers({9, kOk});
  yv::test::chooseInDialog(2);  // the selection method: a window
  script({clickStep(-5, 0), clickStep(50, 30), clickStep(20, 15)});
  yv::test::chooseInDialog(0);  // no crossing entities or picks
  int result = 0, second = 0, first = 0, last = 0, status = 0;
  Selection_Options_Prompt(result, second, kLineClass, first, last, status);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(status, 0);
  int lo = 0, hi = 0;
  // The expected limits are asked from the database instead of written as numbers, so they follow
  // whatever the fixture has stored.
  Kind_Number_Range(kLineClass, lo, hi);
  EXPECT_EQ(first, lo);
  EXPECT_EQ(last, hi);
}

// Without a class the items start off, and OK with nothing on brings the dialog back, so the steps
// after that OK answer its next showing. Leaving takes an item that counts or a cancel.
TEST_F(SelectionOptions, TheClassFreeFormStartsOffAndShowsAgainWhileNothingIsOn) {
  struct Case {
    const char* what;
    std::vector<int> controls;
    int result, status;
  };
  // The digits are those of the class form: the pen, item 2, gives 1 and the layer, item 6, gives
  // 10000, together 10001. In the case with items 5 and 8 those clicks switch nothing on, the
  // first OK is refused, and item 4 then gives 100.
  const Case cases[] = {
      {"the pen and the layer", {2, 6, kOk}, 10001, 0},
      {"all", {1, kOk}, -1, 0},
      {"OK with nothing on, then the style", {kOk, 3, kOk}, 10, 0},
      {"item 1 on and off again leaves nothing on", {1, 1, kOk, kCancel}, 0, 1},
      {"the range item alone counts for nothing", {9, kOk, kCancel}, 0, 1},
      {"item 5 and item 8 are not there", {5, 8, kOk, 4, kOk}, 100, 0},
      {"cancel", {kCancel}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers(c.controls);
    int result = 7, second = 7, status = 7;
    Selection_Options_Prompt_Any(result, second, status);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

// Entities on their own layers with their own attributes: a line from
// (0, 20) to (60, 20), a symbol over (150, 10) - (170, 30), a hatched
// plane around (80, 70), a dimension over (90, 50) - (130, 70).
class TakeSettings : public SelectionOptions {
 protected:
  // Starts from layer 1, pen 1, style code 0 and line type 0, so that settings taken from an
  // entity can be told from those already in force. Restore_Attributes comes last because the
  // chosen values must be set before it runs.
  void SetUp() override {
    SelectionOptions::SetUp();
    for (std::string name : {"WALLS", "TEXTS"}) {
      int n = 0;
      Define_Layer(n, name, 1, 1, 1, 1, 0);
      layers_.push_back(n);
    }
    Layer_Table.current = 1;
    Pen_State.chosenPen = 1;
    Pen_State.chosenStyleCode = 0;
    Pen_State.chosenLineType = 0;
    Restore_Attributes();
  }
  // Style and layer words: pen, line-style code, line type, layer.
  static void give(int cls, int n, int pen, int code, int lineType, int layer) {
    // Pen and style code share the first half of the style word, the code shifted above the pen.
    // Mind the order in the layer word: Pack_Layer_Word takes the layer before the line type, the
    // reverse of this function's parameters.
    int words[2] = {0, 0};
    Join_Halves_2(words[0], pen | (code << style::kCodeShift), 0);
    // Symbols get their style word with the sign turned, unlike the other classes.
    if (cls == kSymbolClass) words[0] = -words[0];
    Pack_Layer_Word(words[1], layer, lineType, 0);
    Replace_Entity_Attributes(cls, n, words);
  }
  // The numbers Define_Layer gave: WALLS at index 0, TEXTS at index 1.
  std::vector<int> layers_;
};

// Class 0 lets the pick take an entity of any class, while kLineClass limits it to lines; both
// must give the same settings.
TEST_F(TakeSettings, ThePickedEntitysLayerPenStyleAndLineTypeBecomeCurrent) {
  const int line = makeLine(makePoint(0, 20), makePoint(60, 20));
  give(kLineClass, line, 7, 3, 2, layers_[0]);
  struct Case {
    const char* what;
    int cls;
  };
  const Case cases[] = {{"any class", 0}, {"lines", kLineClass}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Layer and pen are put back before the second case, which would otherwise pass on what the
    // first one had set.
    Layer_Table.current = 1;
    Pen_State.chosenPen = 1;
    Restore_Attributes();
    script({clickStep(30, 20)});
    Take_Settings_From_Entity(c.cls);
    EXPECT_EQ(Current_Layer(), layers_[0]);
    EXPECT_EQ(Pen_State.chosenPen, 7);
    EXPECT_EQ(Pen_State.currentPen, 7);
    EXPECT_EQ(Pen_State.chosenStyleCode, 3);
    EXPECT_EQ(Pen_State.chosenLineType, 2);
    EXPECT_EQ(Pen_State.colourCode, 2);
    EXPECT_TRUE(scriptUsedUp());
  }
}

// The right click ends the pick without an entity, so the layer and pen from SetUp must still
// stand although a line with other attributes is there.
TEST_F(TakeSettings, NothingPickedChangesNothing) {
  const int line = makeLine(makePoint(0, 20), makePoint(60, 20));
  give(kLineClass, line, 7, 3, 2, layers_[0]);
  script({clickStep(0, 0, kRight)});
  Take_Settings_From_Entity(0);
  EXPECT_EQ(Current_Layer(), 1);
  EXPECT_EQ(Pen_State.chosenPen, 1);
  EXPECT_TRUE(scriptUsedUp());
}

// An entity class without layers is answered with 0 and not with an error, as for points and for
// class 8.
TEST_F(TakeSettings, TheLayerNumberOfAnEntity) {
  const int line = makeLine(makePoint(0, 20), makePoint(60, 20));
  give(kLineClass, line, 7, 3, 2, layers_[1]);
  EXPECT_EQ(Entity_Layer_Number(kLineClass, line), layers_[1]);
  EXPECT_EQ(Entity_Layer_Number(kPointClass, 1), 0) << "points have no layer";
  EXPECT_EQ(Entity_Layer_Number(8, 1), 0);
}

TEST_F(TakeSettings, ATextGivesItsScalesAndTextSettings) {
  const int text = symbolOver(150, 10, 170, 30);
  Load_Symbol(text);
  Current.symbol.rec.setDbl(symbol::kHeight, 5.0);
  Current.symbol.rec.setDbl(symbol::kWidthRatio, 0.8);
  Put_Symbol(text);
  give(kSymbolClass, text, 4, 1, 0, layers_[1]);
  // The expected cosine is read back from the stored symbol, as the test does not set it itself.
  double height = 0, ratio = 0, spacing = 0, slant = 0, c = 0, s = 0;
  Symbol_Params(text, height, ratio, spacing, slant, c, s);
  // Set to -1 as a marker, so that the last comparison depends on the pick writing the wanted
  // scale as well as the current one.
  Text_Settings.wanted.cosine = -1.0;
  script({clickStep(160, 20)});
  Take_Settings_From_Entity(0);
  EXPECT_EQ(Current_Layer(), layers_[1]);
  EXPECT_EQ(Pen_State.chosenPen, 4);
  EXPECT_DOUBLE_EQ(Text_Settings.height, 5.0);
  EXPECT_DOUBLE_EQ(Text_Settings.widthRatio, 0.8);
  EXPECT_DOUBLE_EQ(Text_Settings.cosine, c);
  EXPECT_DOUBLE_EQ(Text_Settings.wanted.cosine, c) << "the default text scale too";
  EXPECT_TRUE(scriptUsedUp());
}

// The same plane is rewritten for both cases. A plain plane must set the current hatch to 0, not
// leave the earlier one in force.
TEST_F(TakeSettings, APlaneGivesItsHatchAndAPlainOneNoHatch) {
  const int a = makePoint(60, 50), b = makePoint(100, 50), c = makePoint(100, 90),
            d = makePoint(60, 90);
  const int plane = makePlane({a, b, c, d});
  ASSERT_GT(plane, 0);
  struct Case {
    const char* what;
    int hatch, reference, angle;
  };
  const Case cases[] = {{"hatched", 5, 0, 450}, {"plain", 0, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Load_Plane(plane);
    // The hatch code goes into the second half of the word and the angle into a word of its own.
    Join_Halves(Current.plane.rec.w[plane::kKindHatch], 0, k.hatch);
    Current.plane.rec.w[plane::kSurfaceWord] = k.angle;
    Put_Plane(plane);
    // 33 belongs to neither case, so the zeros expected of the plain plane must have been written
    // by the pick.
    Hatch_State_Common.currentHatchCode = 33;
    Hatch_State_Common.currentAngleWord = 33;
    script({clickStep(60, 50)});
    Take_Settings_From_Entity(kPlaneClass);
    int hatch = 0, fill = 0, reference = 0, angle = 0;
    double scale = 0;
    Get_Current_Hatch(hatch, fill, reference, angle, scale);
    EXPECT_EQ(hatch, k.hatch);
    EXPECT_EQ(angle, k.angle);
    EXPECT_TRUE(scriptUsedUp());
  }
}

TEST_F(TakeSettings, ADimensionGivesItsSettings) {
  const int dim = makeDimension(makePoint(90, 50), makePoint(130, 70));
  Load_Dimension(dim);
  // The order is high x, low x, high y, low y. The click at (110, 60) further down falls inside
  // this box.
  Current.dimension.rec.setExtents(dimension::kExtents, Extents_Block{{130, 90, 70, 50, 0, 0}});
  Dimension_Format f;
  f.decimals = 2;
  f.separator = 1;
  f.extension = 3;
  f.textFlag = 1;
  int format = 0, status = 0;
  Pack_Dimension_Format(f, format, status);
  ASSERT_EQ(status, 0);
  // One word holds both the kind, in its first half, and the packed format, in its second.
  Join_Halves(Current.dimension.rec.w[dimension::kKind], dimension_kind::kSingle, format);
  // One word carries three numbers: 350 + 200000 + 10000000 = 10200350 is read back as height code
  // 350, suffix length 2 and prefix length 1. The lengths must agree with the texts stored below,
  // "mm" and "R".
  Current.dimension.rec.w[dimension::kTextLengths] = 350 + 2 * 100000 + 1 * 10000000;
  Current.dimension.rec.w[dimension::kText1] = storedText("R");
  Current.dimension.rec.w[dimension::kText2] = storedText("mm");
  const int shapes[2] = {7, 7}, sizes[2] = {2, 2};
  Pack_Text_Style(Current.dimension.rec.w[dimension::kWord5], shapes, sizes);
  Current.dimension.rec.setDbl(dimension::kLengths, 0.25);
  Current.dimension.rec.setDbl(dimension::kFactors, 2.0);
  Put_Dimension(dim);
  give(kDimensionClass, dim, 6, 1, 0, layers_[0]);
  // A kind other than the dimension's own, so that kSingle afterwards proves the setting was
  // replaced.
  Dimension_Settings.kind = dimension_kind::kRadius;
  script({clickStep(110, 60)});
  Take_Settings_From_Entity(0);
  const Dimension_Settings_Record& s = Dimension_Settings;
  EXPECT_EQ(s.kind, dimension_kind::kSingle);
  EXPECT_EQ(s.decimals, 2);
  EXPECT_EQ(s.separator, 1);
  EXPECT_EQ(s.extensionCode, 3);
  EXPECT_EQ(s.heightCode, 350);
  EXPECT_EQ(s.suffixLength, 2);
  EXPECT_EQ(s.prefixLength, 1);
  EXPECT_DOUBLE_EQ(s.tolerance[0], 0.25);
  EXPECT_DOUBLE_EQ(s.measurementScale, 2.0);
  // The settings keep the texts padded with blanks, so the comparison includes the first blank
  // after the text.
  EXPECT_EQ(s.prefix.substr(0, 2), "R ");
  EXPECT_EQ(s.suffix.substr(0, 3), "mm ");
  EXPECT_EQ(s.terminatorKind, 7);
  EXPECT_EQ(s.endSize, 2);
  EXPECT_EQ(Current_Layer(), layers_[0]);
  EXPECT_TRUE(scriptUsedUp());
}

// The settings are those the redraw of the pick decoded: a dimension that
// is not drawn (its position point gone) gives none.
TEST_F(TakeSettings, ADimensionThatIsNotDrawnLeavesTheSettingsAlone) {
  const int dim = makeDimension(makePoint(90, 50), makePoint(130, 70));
  Load_Dimension(dim);
  Current.dimension.rec.setExtents(dimension::kExtents, Extents_Block{{130, 90, 70, 50, 0, 0}});
  Join_Halves(Current.dimension.rec.w[dimension::kKind], dimension_kind::kSingle, 0);
  Put_Dimension(dim);
  // Gives the settings a known radius kind, which differs from the kSingle of the dimension under
  // the click.
  Set_Dimension_Settings(dimension_kind::kRadius, 0, 0, 0, 250, 0, 0.0, 0.0, 0, 1.0, "", "");
  // Set to 0 so that no dimension counts as decoded before the pick starts.
  Dimension_Work.number = 0;
  // The point's number is read from the dimension record still loaded. The record itself was
  // stored before and goes on naming the deleted point.
  Delete_Point_Record(Current.dimension.rec.w[dimension::kFirstPoint]);
  script({clickStep(110, 60)});
  Take_Settings_From_Entity(kDimensionClass);
  EXPECT_EQ(Dimension_Settings.kind, dimension_kind::kRadius);
}

// Item 7 acts at once and is no part of the result: the pick runs while the dialog is open, then
// item 2 is switched on and OK gives 1. The click for the pick must be queued before the prompt is
// called.
TEST_F(TakeSettings, TheButtonOfTheDialogTakesTheSettingsAndTheDialogGoesOn) {
  const int line = makeLine(makePoint(0, 20), makePoint(60, 20));
  give(kLineClass, line, 9, 2, 0, layers_[0]);
  answers({7, 2, kOk});
  script({clickStep(30, 20)});
  int result = 0, second = 0, status = 0;
  Selection_Options_Prompt_Any(result, second, status);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Pen_State.chosenPen, 9);
  EXPECT_EQ(Current_Layer(), layers_[0]);
  EXPECT_TRUE(scriptUsedUp());
}

}  // namespace
