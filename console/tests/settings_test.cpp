#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "base/units.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "console/text_height_adaptation.h"
#include "console_fixture.h"
#include "database/records.h"
#include "geometry/drawing_scale.h"
#include "graphics/pen_state.h"
#include "output/plotter_state.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_services.h"
#include "symbols/text_settings.h"

namespace {

using Settings = yv::test::ConsoleTest;

TEST_F(Settings, ScaleSetAndAsked) {
  Set_Drawing_Scale(2, 0.0);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 1.0);
  Set_Drawing_Scale(2, 50.0);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 50.0);
  EXPECT_DOUBLE_EQ(yv::baseScale(), 50.0);
  EXPECT_DOUBLE_EQ(yv::coordinateLimit(), 50.0 * 9.9e9);
  EXPECT_DOUBLE_EQ(yv::displaySize(), 50.0);
  EXPECT_DOUBLE_EQ(yv::gridSpacing(0), 500.0);  // the grid follows from mode 1 on
  yv::test::answerInDialog("20");
  Set_Drawing_Scale(0, 0.0);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 20.0);
  EXPECT_DOUBLE_EQ(yv::gridSpacing(0), 500.0);  // mode 0 leaves the grid
  yv::test::answerInDialog("!");
  Set_Drawing_Scale(0, 0.0);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 20.0);  // a cancel changes nothing
  Change_Units(3, 1);
  Set_Drawing_Scale(3, 254.0);  // a value in inches
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 10.0);
}

TEST_F(Settings, UnitChangeRescalesTheBaseScaleAndDisplaySize) {
  Set_Drawing_Scale(2, 10.0);
  const double grid = yv::gridSpacing(0);
  Change_Units(3, 0);
  EXPECT_EQ(yv::currentUnit(), 3);
  EXPECT_DOUBLE_EQ(yv::baseScale(), 10.0 / 25.4);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 10.0 / 25.4);
  EXPECT_DOUBLE_EQ(yv::displaySize(), 10.0 / 25.4);
  EXPECT_DOUBLE_EQ(yv::gridSpacing(0), grid / 25.4);  // refresh below 1 rescales the grid
  Change_Units(1, 2);
  EXPECT_DOUBLE_EQ(yv::baseScale(), 10.0);
  EXPECT_NEAR(yv::gridSpacing(0), grid / 25.4, 1e-12);  // refresh 2 leaves it
  EXPECT_EQ(yv::unitName(1), "mm      ");
  EXPECT_EQ(yv::unitName(5), "ft-in   ");
}

TEST_F(Settings, ScaleAndUnitAreTheDrawingsOwnRecords) {
  // The scale, unit and display size are those of Drawing_Scale_Common and the
  // grid is the counts block's: what a read drawing sets there is in force.
  Set_Drawing_Scale(2, 4.0);
  Change_Units(2, 0);
  EXPECT_EQ(Drawing_Scale_Common.unitIndex, 2);
  EXPECT_EQ(Drawing_Counts.stateWord(yv::counts::kStateUnitIndex), 2);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.baseScale, 0.004);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.drawingScale, 0.004);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.twiceDisplaySize, 2.0 * Drawing_Scale_Common.displaySize);
  EXPECT_DOUBLE_EQ(Drawing_Counts.real(yv::counts::kRealGridX), yv::gridSpacing(0));
  Drawing_Scale_Common.unitIndex = 3;
  Drawing_Scale_Common.drawingScale = 2.0;
  Drawing_Counts.setReal(yv::counts::kRealGridX + 1, 25.0);
  EXPECT_EQ(yv::currentUnit(), 3);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 2.0);
  EXPECT_DOUBLE_EQ(yv::gridSpacing(1), 25.0);
  Set_Drawing_Scale(3, 254.0);  // read in the unit the record names
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 10.0);
}

TEST_F(Settings, DeviceLineWidths) {
  yv::setPixelSize(0.25);
  Scale_Line_Styles(1.0);
  EXPECT_EQ(yv::deviceLineWidth(9), 1);  // no width: always 1
  EXPECT_EQ(yv::deviceLineWidth(1), 1);  // 0.25 mm over 0.25 mm pixels
  EXPECT_EQ(yv::deviceLineWidth(3), 2);  // 0.5: at least 2 while the scale is the base scale
  EXPECT_EQ(yv::deviceLineWidth(10), 16);
  yv::setPixelSize(1.0);
  Scale_Line_Styles(1.0);
  EXPECT_EQ(yv::deviceLineWidth(3), 2);
  EXPECT_EQ(yv::deviceLineWidth(11), 1);
}

TEST_F(Settings, WidthListRowsAndCodes) {
  struct Case {
    int row;
    int code;
  } cases[] = {{1, 10}, {2, 11}, {3, 0}, {10, 7}, {11, 9}, {0, 0}};
  for (const auto& c : cases) {
    yv::test::chooseInDialog(c.row);
    int code = 5;
    Choose_Line_Width(code);
    EXPECT_EQ(code, c.code) << c.row;
  }
}

TEST_F(Settings, MergeSwitches) {
  Set_Merge_Flags(-3);
  EXPECT_EQ(yv::lineMergeOn(), 0);
  EXPECT_EQ(yv::pointMergeOn(), 1);
  Set_Merge_Flags(-2);
  Set_Merge_Flags(0);
  EXPECT_EQ(yv::lineMergeOn(), 1);
  EXPECT_EQ(yv::pointMergeOn(), 1);
  Set_Merge_Flags(2);
  EXPECT_EQ(yv::lineMergeOn(), 0);
  EXPECT_EQ(yv::pointMergeOn(), 1);
  Set_Merge_Flags(-1);
  EXPECT_EQ(yv::lineMergeOn() + yv::pointMergeOn(), 0);
  yv::test::clickInDialog(yv::prompt_form::kNo);  // asked: no switches both merges on
  Set_Merge_Flags(1);
  EXPECT_EQ(yv::lineMergeOn() + yv::pointMergeOn(), 2);
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // a cancel takes the last answer (no)
  Set_Merge_Flags(1);
  EXPECT_EQ(yv::lineMergeOn() + yv::pointMergeOn(), 2);
}

TEST_F(Settings, FolderSeparator) {
  std::string folder = yv::fixedField("C:\\WORK", 224);
  int length = 0;
  Ensure_Folder_Separator(folder, length);
  EXPECT_EQ(length, 8);
  EXPECT_EQ(folder.substr(0, 9), "C:\\WORK\\ ");
  Ensure_Folder_Separator(folder, length);
  EXPECT_EQ(length, 8);
  std::string blank(224, ' ');
  length = 3;
  Ensure_Folder_Separator(blank, length);
  EXPECT_EQ(length, 3);
  std::string alternate = yv::fixedField("d:\\alt", 224);
  Set_Alternate_Directory(alternate);
  int altLength = 0;
  EXPECT_EQ(yv::alternateFolder(altLength).substr(0, 7), "D:\\ALT\\");
  EXPECT_EQ(altLength, 7);
}

TEST_F(Settings, PlotStrokesAndTextHeight) {
  Set_Plot_Stroke_Count(3);  // 0.7 wide with a 0.25 pen
  EXPECT_EQ(yv::plotStrokes(), 3);
  EXPECT_NEAR(yv::plotStrokeOffset(), 0.225, 1e-12);
  Set_Plot_Stroke_Count(0);
  EXPECT_EQ(yv::plotStrokes(), 1);
  Set_Text_Height(3.5);
  Fit_Text_Height_To_Extent(0, 0.0, nullptr);
  const double box[4] = {50.0, 0.0, 10.0, 0.0};
  Fit_Text_Height_To_Extent(1, 2.0, box);
  EXPECT_DOUBLE_EQ(yv::textHeight(), 0.7);
}

// The plot words are the plot's own record: the sheet mode asks for an
// absolute point only where the dialect allows them, a plotter that sets
// its widths itself draws one stroke, and the pen position is forgotten.
TEST_F(Settings, PlotWordsLiveInThePlottersRecord) {
  struct SheetCase {
    int mode, noAbs, absNext;
  };
  for (const SheetCase& c :
       {SheetCase{1, 0, 1}, SheetCase{1, 1, 0}, SheetCase{0, 0, 0}, SheetCase{2, 0, 0}}) {
    Plotter_State.no_abs = c.noAbs;
    Plotter_State.abs_next = 1 - c.absNext;
    Set_Plot_Sheet_Mode(c.mode);
    EXPECT_EQ(Plotter_State.abs_next, c.absNext) << c.mode << " " << c.noAbs;
  }
  Plotter_State.dialect = 7;
  Set_Plot_Stroke_Count(3);
  EXPECT_EQ(Plotter_State.line_code, 3);
  EXPECT_EQ(yv::plotStrokes(), 1);
  Plotter_State.dialect = 1;
  Plotter_State.pen_width[0] = 0.35;
  Set_Plot_Stroke_Count(3);  // 0.7 / 0.35 + 0.3 rounds to 2 strokes, 0.35 apart
  EXPECT_EQ(Plotter_State.strokes, 2);
  EXPECT_NEAR(Plotter_State.stroke_spacing, 0.35, 1e-12);
  Plotter_State.near_valid = 1;
  Reset_Plot_Pen_Position();
  EXPECT_EQ(Plotter_State.near_valid, 0);
  Set_Plot_Scale(80.0);  // at the resolution factor 40
  EXPECT_DOUBLE_EQ(Plotter_State.units_per_plotter_unit, 2.0);
  EXPECT_DOUBLE_EQ(Plotter_State.plotter_step, 0.175);
}

TEST_F(Settings, StrokeCharacterWidthsComeFromTheLoadedFont) {
  const Symbol_File_Image_Record kept = Symbol_File_Image;
  const double unit = Text_Settings.strokeWidthUnit;
  Symbol_File_Image.layout = Symbol_File_Image.layout / 256 * 256 + 10;  // ten grid rows
  Symbol_File_Image.metrics['A' - 32] = 8 << 16;                         // eight cells wide
  Symbol_File_Image.metrics['B' - 32] = 0;                               // rows + 1 cells
  Symbol_File_Image.metrics[127 - 32] = 5 << 16;
  Text_Settings.strokeWidthUnit = 0.01;
  const struct {
    int code;
    double width;
  } cases[] = {{'A', 6.0}, {'B', 9.0}, {127, 3.0}, {31, 1.0}, {128, 1.0}, {-65, 1.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Stroke_Char_Width(c.code), c.width) << c.code;
  Symbol_File_Image = kept;
  Text_Settings.strokeWidthUnit = unit;
}

TEST_F(Settings, ADrawingReadWithADisplayFactorAdaptsAnUnchangedDefaultHeight) {
  const double kept = Drawing_Scale_Common.displayFactor;
  const struct {
    double factor;
    bool changedMeanwhile;
    double height;
  } cases[] = {
      {2.0, false, 0.7},  // 7 is more than a tenth of the extent 50
      {1.0, false, 3.5},  // no enlargement
      {2.0, true, 5.0},   // the load set a height of its own
  };
  const double limits[6] = {50.0, 0.0, 10.0, 0.0, 0.0, 0.0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    Set_Text_Height(3.5);
    Adapt_Default_Text_Height(0, nullptr);
    if (c.changedMeanwhile) Set_Text_Height(5.0);
    Drawing_Scale_Common.displayFactor = c.factor;
    Adapt_Default_Text_Height(1, limits);
    EXPECT_DOUBLE_EQ(yv::textHeight(), c.height);
  }
  Drawing_Scale_Common.displayFactor = kept;
}

TEST_F(Settings, PenAndStyle) {
  Set_Pen_And_Style(5, 2);
  EXPECT_EQ(yv::currentPen(), 5);
  EXPECT_EQ(yv::currentWidthCode(), 2);
  Set_Pen_And_Style(-1, -1);
  EXPECT_EQ(yv::currentPen(), 5);
  Set_Pen_Style_Colour(7, 3, 4, 1);
  EXPECT_EQ(yv::currentPen(), 7);
  EXPECT_EQ(yv::currentWidthCode(), 4);
}

TEST_F(Settings, PenListChoiceBecomesTheCurrentPen) {
  Pen_State.currentPen = 3;
  int pen = -1;
  // The pen list answered as a replay answers it: row 8 is pen 7, then a
  // cancel (kind 4), which keeps the pen.
  yv::startPlayback({});
  yv::queueMacroKey({8, 0, 1, 0});
  yv::queueMacroKey({0, 0, 4, 0});
  Choose_Pen_Only(pen);
  EXPECT_EQ(pen, 7);
  EXPECT_EQ(Pen_State.currentPen, 7);
  Choose_Pen_Only(pen);
  EXPECT_EQ(pen, 7);
  EXPECT_EQ(Pen_State.currentPen, 7);
}

// A command's own attributes: the pen list, the width list and the
// line-type palette answer; the current pen, colour and auxiliary codes are
// as they were afterwards.
TEST_F(Settings, AttributesChosenForACommandLeaveTheCurrentOnesAsTheyWere) {
  struct Case {
    const char* what;
    int penRow, wantPen;  // the pen list's answer: row 8 is pen 7, 0 a cancel
  } cases[] = {{"pen 7 chosen", 8, 7}, {"pen list cancelled", 0, -1}};
  for (const Case& c : cases) {
    Pen_State.currentPen = 3;
    Pen_State.colourCode = 2;
    Pen_State.auxCode = 5;
    yv::startPlayback({});
    yv::queueMacroKey({c.penRow, 0, c.penRow > 0 ? 1 : 4, 0});
    yv::test::chooseInDialog(4);                              // the width list: code 1
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // no line type chosen
    int pen = -9, width = -9, colour = -9, aux = -9;
    Choose_Line_Attributes(pen, width, colour, aux);
    yv::resetMacroState();
    EXPECT_EQ(pen, c.wantPen) << c.what;
    EXPECT_EQ(width, 1) << c.what;
    EXPECT_GE(colour, 0) << c.what;
    EXPECT_EQ(Pen_State.currentPen, 3) << c.what;
    EXPECT_EQ(Pen_State.colourCode, 2) << c.what;
    EXPECT_EQ(Pen_State.auxCode, 5) << c.what;
  }
}

TEST_F(Settings, InsideAReferenceSymbolUnitsStayAndScalesAreTakenAsGiven) {
  Change_Units(4, 1);
  Reference_Symbol_State.level = 1;
  Change_Units(1, 1);
  EXPECT_EQ(yv::currentUnit(), 4);
  Set_Drawing_Scale(3, 50.0);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 50.0);
  Reference_Symbol_State.level = 0;
  Set_Drawing_Scale(3, 609.6);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 2.0) << "outside, the value is in the current unit";
}

TEST(WordsAndChars, PackFourCharactersAWord) {
  std::int32_t words[2];
  Chars_To_Words(2, "ABCDEFGH", words);
  std::string text;
  Words_To_Chars(2, text, words);
  EXPECT_EQ(text, "ABCDEFGH");
  words[1] = 0;
  Words_To_Chars(2, text, words);
  EXPECT_EQ(text, "ABCD    ");
}

}  // namespace

namespace {
TEST(AnyUnit, HandleTableIsClearedOnClose) {
  EXPECT_EQ(Unit_Word_Record_Handle(12), 0);
  Rewind_Any_Unit(12);  // an ordinary unit that is not open: nothing happens
  Close_Any_Unit(12, 0);
  EXPECT_EQ(Unit_Word_Record_Handle(12), 0);
  Set_Unit_Word_Record_Handle(200, 5);  // outside the table: ignored
  EXPECT_EQ(Unit_Word_Record_Handle(200), 0);
}
}  // namespace
