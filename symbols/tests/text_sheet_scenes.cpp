/*
 * Builds a sheet of sample texts as stored symbol records and draws it through the ordinary symbol
 * pass. buildSheet resets the drawing, view, pens, layers and font table, then stores the rows of
 * kTexts once per font, one column to a font. drawSheet sets the TrueType switch and draws what is
 * stored, so buildSheet has to run first and one sheet can be drawn in both modes. The two share
 * nothing but the global drawing state.
 */
#include "symbols/tests/text_sheet_scenes.h"

#include <cmath>
#include <string>

#include "attributes/session_flags.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/packed_pairs.h"
#include "database/pens.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/symbol_makers.h"
#include "graphics/device_primitives.h"
#include "graphics/tests/kernel_view.h"
#include "output/font_matching.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_file_format.h"
#include "symbols/text_settings.h"

namespace textsheet {

namespace {

namespace sym = yv::symbol;

constexpr double kTextHeight = 12.0;
// Four columns of 160 units fill the sheet's width of 640.
constexpr double kColumn = 160.0;
// Parts the two lines of one text. Its row starts from a std::string because adding a char to a
// literal would move the pointer instead of appending.
constexpr char kBreak = 127;
constexpr int kFonts = 4;
const char* const kFontNames[kFonts] = {"ASCIISYM", "CITYMED", "HELVET", "OPTIMA"};

struct Sheet_Text {
  std::string text;
  double x, y;  // from the column's left, world units
  int justification = 0, flag1 = 0, flag2 = 0;
  double degrees = 0.0, slant = 0.0;
  bool aroundCircle = false;  // along a circle about a point 30 below it
};

const Sheet_Text kTexts[] = {
    {"%%UUnder", 10, 395},
    {"Box", 110, 395, 0, 1},
    {"45%%d %%p1 %%c8", 10, 368},
    {"M[[U2[[ H[[D2[[O", 10, 341},
    {"1[[\\S3/4;in", 10, 314},
    {"[[\\S1/16; [[\\S2:x^y;", 80, 314},
    {std::string("Two") + kBreak + "lines", 80, 290, 2},
    {"J0", 20, 190, 0},
    {"J1", 70, 190, 1},
    {"J2", 120, 190, 2},
    {"J3", 20, 165, 3},
    {"J4", 70, 165, 4},
    {"J5", 120, 165, 5},
    {"J6", 20, 140, 6},
    {"J7", 70, 140, 7},
    {"J8", 120, 140, 8},
    {"Slanted", 10, 100, 0, 0, 0, 0.0, 0.4},
    {"Turned", 90, 90, 0, 0, 0, 30.0},
    {"ALONG A CIRCLE", 80, 60, 2, 0, 0, 0.0, 0.0, true},
};

int point(double x, double y) {
  int n = 0;
  Store_Point(x, y, 0.0, n, 0.00001);
  return n;
}

void place(const Sheet_Text& t, int font, double left) {
  const double x = left + t.x, y = t.y;
  const int n = yv::test::symbolAt(x, y);
  yv::test::giveSymbolText(n, t.text);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  // Font in the upper half, the rest in decimal places: J4 in font 2 is 2 * 65536 + 400 = 131472.
  r.w[sym::kCode] = (font << 16) | (t.justification * 100 + t.flag1 * 10 + t.flag2);
  r.w[sym::kLayer] = 1;
  r.w[sym::kStyle] = 1;
  r.setDbl(sym::kHeight, kTextHeight);
  r.setDbl(sym::kWidthRatio, 1.0);
  const double a = t.degrees * 3.141592653589793 / 180.0;
  Pack_Scale_Pair(r.w[sym::kDirection], std::cos(a), std::sin(a));
  r.w[sym::kSlantSpacing] = yv::packHalves(0, static_cast<int>(std::lround(t.slant * 1000.0)));
  // The negative point number ties the text to a circle about that point; for the row at y = 60
  // the centre lies at y = 30.
  if (t.aroundCircle) r.w[sym::kTie1] = -point(x, y - 30.0);
  // Height, slant and direction have changed since the symbol was made, so its old extents are
  // dropped before it is stored.
  r.resetExtents(sym::kExtents);
  Put_Symbol(n);
}

}  // namespace

void buildSheet() {
  yv::test::clearDrawingState();
  yv::test::useBuiltInLineTypes();
  yv::test::onePixelPerUnitView(kWidth, kHeight);
  Draw_Switches.entityVisible = 1;
  yv::test::plainPenState();
  yv::resetPenTables();
  for (int& state : Layer_Table.state) state = 1;
  // Font numbers start at 1, so slot 0 stays unused and place gets f + 1.
  for (int f = 0; f < kFonts; ++f)
    Symbol_File_Table.names[f + 1] = yv::fixedField(kFontNames[f], yv::names::kNameChars);
  Symbol_File_Table.count = kFonts;
  Text_Settings.spacing = 0.0;
  Set_TrueType_Map_File(std::string(YV_INSTALL_DIR) + "/INIFILES/TTF.INI");
  ttfInitFonts();
  for (int f = 0; f < kFonts; ++f)
    for (const Sheet_Text& t : kTexts) place(t, f + 1, f * kColumn);
}

void drawSheet(bool trueType) {
  Session_Flags.trueTypeDisplay = trueType ? 1 : 0;
  int interrupt = 0;
  Draw_Symbol_Range(1, Drawing_Counts.highest(yv::kSymbolClass), interrupt);
  // Sends out the line still being gathered, so that the last strokes reach the picture.
  flush_polyline();
}

}  // namespace textsheet
