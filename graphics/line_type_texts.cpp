// The texts of user line types: their font and sizes prepared at each move,
// and each text drawn at its element, offset along and across the line.
#include <algorithm>
#include <cmath>

#include "attributes/truetype_mapping.h"
#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "geometry/view_projection.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/line_type_text_scope.h"
#include "graphics/line_type_text_state.h"
#include "graphics/line_types.h"
#include "graphics/pattern_elements.h"
#include "graphics/symbol_line_types.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_services.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Line_Type_Text_State_Record, Line_Type_Text_State);

using namespace yv::line_type;
using yv::pattern::elementCount;

namespace {

const Line_Type_Record& current() { return Line_Type_Table.current; }

constexpr int kFallbackFont = 1;

int textWord(int table, int i) { return current().word(table + 4 * (i - 1)); }
double textReal(int table, int i) { return current().real4(table + 4 * (i - 1)); }

// Element i's characters from the text field; empty when the element has
// none or its place lies outside the field.
std::string elementChars(int i) {
  const int length = textWord(kTextLength, i), position = textWord(kTextPosition, i);
  if (length <= 0 || position < 1 || position - 1 + length > kTextChars) return {};
  return current().chars(kText + position - 1, length);
}

// Makes symbol file `font` the loaded one; false when it cannot be read.
// The text settings stay as they were but for what follows the loaded file
// (its number and grid rows), so that the next text entity finds the font
// number of what is loaded and loads its own.
bool loadTextFont(int font) {
  if (font <= 0) return false;
  if (font == Text_Settings.fontNumber && Text_Settings.fileLoaded != 0) return true;
  std::string name;
  Symbol_File_Name(font, name);
  if (name.find_first_not_of(' ') == std::string::npos) return false;
  const Text_Settings_Record kept = Text_Settings;
  int status = 0, number = 0;
  Load_Symbol_File(name, -1, status, number);
  const int rows = Text_Settings.rows;
  Text_Settings = kept;
  if (status != 0) return false;
  Text_Settings.fontNumber = font;
  Text_Settings.fileLoaded = 1;
  yv::setTextGridRows(rows);
  return true;
}

}  // namespace

namespace yv {

const Line_Type_Text_Entry* lineTypeText(int i) {
  if (i < 1 || i > kMaxElements || Line_Type_Text_State.font == 0) return nullptr;
  const Line_Type_Text_Entry& e = Line_Type_Text_State.element[i - 1];
  return e.text.empty() ? nullptr : &e;
}

void setLineTypeTextParams(double cosine, double sine, double height, double widthRatio) {
  Set_Text_Params(Line_Type_Text_State.font, 0, 0, line_type_text::kJustification, cosine, sine,
                  height, widthRatio, 0.0, 0.0);
}

}  // namespace yv

void Prepare_Line_Type_Texts() {
  Line_Type_Text_State = Line_Type_Text_State_Record{};
  Forget_Symbol_Line_Figure();
  if (!current().hasTexts() || current().composite()) return;
  const int n = elementCount();
  int font = 0;
  for (int i = 1; i <= n && font == 0; ++i)
    if (!elementChars(i).empty()) font = textWord(kElementFont, i);
  // A font the drawing names but this system lacks gives way to the
  // drawing's first symbol file: the texts still show.
  if (!loadTextFont(font)) {
    font = kFallbackFont;
    if (!loadTextFont(font)) return;
  }
  Line_Type_Text_State.font = font;
  // Measured in strokes, as they are drawn.
  const Text_Settings_Record kept = Text_Settings;
  const bool suspend = TrueType_Switch.saved == 0;
  if (suspend) TrueType_Display_Switch(yv::truetype::kSuspend);
  const double scale = Line_Type_Text_Scale();
  for (int i = 1; i <= n; ++i) {
    Line_Type_Text_Entry& e = Line_Type_Text_State.element[i - 1];
    e.text = elementChars(i);
    if (e.text.empty()) continue;
    e.heightFactor = textReal(kTextHeight, i);
    yv::setLineTypeTextParams(1.0, 0.0, scale * e.heightFactor, 1.0);
    Text_Extent(e.text, static_cast<int>(e.text.size()), e.width, e.height);
  }
  if (suspend) TrueType_Display_Switch(yv::truetype::kRestore);
  Text_Settings = kept;
}

void Set_Text_Direction_Along(double x, double y, double penX, double penY, double dx, double dy,
                              double length) {
  if (Refsym_Level() != 0) {
    // Inside a reference symbol the pattern's points are taken into the
    // view first, so that the texts follow the line as it is seen.
    double z1 = 0.0, z2 = 0.0;
    View_Transform_Point(x, y, z1);
    View_Transform_Point(penX, penY, z2);
    dx = x - penX;
    dy = y - penY;
    length = std::hypot(dx, dy);
  }
  if (!(length > 0.0)) return;
  Set_Text_Scale(dx / length, dy / length, 0);
}

void Draw_Element_Text(int i, double x, double y, double factor) {
  if (yv::lineTypeText(i) == nullptr) return;
  const double c = Arc_Pattern_State.arcNumber != 0 ? Dash_Position.textStretch : factor;
  const double cs = Text_Settings.cosine, sn = Text_Settings.sine;
  const double xo = textReal(kTextAlong, i) * c, yo = textReal(kTextAcross, i);
  const double s = Line_Type_Text_Scale();
  Draw_Text_At_Position(i, x + s * (cs * xo - yo * sn), y + s * (xo * sn + yo * cs), c);
}

void Draw_Text_At_Position(int i, double x, double y, double factor) {
  const Line_Type_Text_Entry* e = yv::lineTypeText(i);
  if (e == nullptr) return;
  Line_Type_Text_Scope scope;
  if (Arc_Pattern_State.arcNumber != 0) Arc_Text_Direction(x, y);
  yv::setLineTypeTextParams(Text_Settings.cosine, Text_Settings.sine,
                            Line_Type_Text_Scale() * e->heightFactor, Text_Settings.widthRatio);
  int status = yv::text_draw::kNeverInterrupt;
  Draw_Text_String(e->text, static_cast<int>(e->text.size()), x, y, 0.0, e->width * factor,
                   e->height * factor, 0, status);
}

void Draw_Element_Text_In_Repeat(int i, double stepX, double stepY) {
  if (yv::lineTypeText(i) == nullptr) return;
  // On a fitted arc the texts were placed around it before its first chord.
  if (Arc_Pattern_State.arcNumber != 0 && Arc_Pattern_State.repetitions > 0) return;
  const double half = std::fabs(current().elementLength(i)) / 2.0;
  const double P = Dash_Position.length;
  const double factor = P > 0.0 ? std::hypot(stepX, stepY) / P : 1.0;
  Draw_Element_Text(i, Dash_Position.x - half * stepX, Dash_Position.y - half * stepY, factor);
}

void Draw_Texts_Passed(double from, double to) {
  if (Line_Type_Text_State.font == 0) return;
  const double cs = Text_Settings.cosine, sn = Text_Settings.sine;
  const double c = Dash_Position.textStretch, s = Line_Type_Text_Scale();
  for (int i = 1; i <= elementCount(); ++i) {
    if (yv::lineTypeText(i) == nullptr) continue;
    const double t = textReal(kTextPlace, i);
    if (t < from || t >= to) continue;
    const double b = to - t, across = s * textReal(kTextAcross, i) * c;
    Draw_Text_At_Position(i, Dash_Position.x - b * cs - across * sn,
                          Dash_Position.y - b * sn + across * cs, c);
  }
}

double Direction_Angle(double cosine, double sine) {
  const double r = std::hypot(cosine, sine);
  if (r == 0.0) return 0.0;
  const double c = std::clamp(cosine / r, -1.0, 1.0), s = std::clamp(sine / r, -1.0, 1.0);
  constexpr double kPi = 3.141592653589793;
  // Each from the component that measures the angle well there.
  if (std::fabs(s) >= std::fabs(c)) return s < 0.0 ? -std::acos(c) : std::acos(c);
  const double a = std::asin(s);
  if (c >= 0.0) return a;
  return s < 0.0 ? -kPi - a : kPi - a;
}
