// Plain symbol strings of the export: in their font's style as TEXT lines,
// or, for a font without one, letter by letter as INSERTs of the font's
// character blocks.
#include <algorithm>
#include <cmath>
#include <string>

#include "console/pen_settings.h"
#include "database/layers.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "display/text_fields.h"
#include "display/transform_stack.h"
#include "exchange/dxf_export.h"
#include "exchange/export_text_lines.h"
#include "exchange/export_texts.h"
#include "exchange/export_walk.h"
#include "geometry/drawing_scale.h"
#include "shell/text_slots.h"
#include "symbols/symbol_files.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_layout.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv::export_texts;
constexpr int kLongestText = 256;
constexpr int kFirstDrawn = 32, kLastDrawn = 126, kAboveAscii = 95;  // drawn as '_'

// What the symbol's record says of its text.
struct Symbol_Text {
  double x = 0, y = 0, z = 0;
  Export_Point angles = {0, 0, 0};
  double height = 1, widthRatio = 1, spacing = 0, slant = 0, cosine = 1, sine = 0, angle = 0;
  int font = 1, justification = 0, flag1 = 0, flag2 = 0, layerWord = 0;
};

Symbol_Text symbolText(const double (&position)[3]) {
  Symbol_Text t;
  const Symbol_Record& rec = Current.symbol.rec;
  t.x = position[0];
  t.y = position[1];
  t.z = position[2];
  for (int i = 0; i < 3; ++i) t.angles[i] = rec.dbl(yv::symbol::kAngles + 2 * i);
  t.layerWord = rec.w[yv::symbol::kLayer];
  Decode_Symbol_Code(-1, t.font, t.justification, t.flag1, t.flag2);
  Symbol_Params(-1, t.height, t.widthRatio, t.spacing, t.slant, t.cosine, t.sine);
  t.angle = textAngle(t.cosine, t.sine);
  return t;
}

// Of the texts' live fields only the date, the time and the file name are
// written with their values.
void expandFields(std::string& text) {
  static const char* const kFields[] = {"DATE",   "DATE_S",   "TIME",
                                        "TIME_S", "FILENAME", "FILENAME_S"};
  for (const char* f : kFields) {
    if (text != std::string("$$") + f) continue;
    std::string field = text;
    int length = static_cast<int>(field.size());
    field.resize(yv::text_fields::kFieldChars, ' ');
    Substitute_Text_Field(0, field, length);
    text = field.substr(0, static_cast<std::size_t>(length));
    return;
  }
}

void setParams(const Symbol_Text& t) {
  Set_Text_Params(t.font, t.flag1, t.flag2, t.justification, t.cosine, t.sine, t.height,
                  t.widthRatio, t.spacing, t.slant);
}

Text_Line_Entity lineEntity(const Symbol_Text& t) {
  const Export_Attributes_Record& a = Export_Attributes_State;
  Text_Line_Entity e;
  for (int i = 0; i < 3; ++i) e.angles[i] = t.angles[i];
  e.height = t.height;
  e.widthRatio = t.widthRatio;
  e.slant = t.slant;
  e.angle = t.angle;
  e.justification = t.justification;
  e.underline = t.flag2 % 4 != 0 ? 1 : 0;
  e.font = t.font;
  e.colour = a.pen;
  double width = 0;
  Export_Line_Type(e.lineType, width);
  e.layer = a.layer;
  e.slot = Dxf_Output_State.targetSlot;
  e.paper = Dxf_Output_State.targetPaper;
  return e;
}

void writeStyled(const Symbol_Text& t, const std::string& text, int& status) {
  if (!yv::loadExportFont(t.font)) return;
  setParams(t);
  // The style's TEXT underlines itself; the frame is drawn.
  if (t.flag1 != 0) {
    yv::setTextStyleFlags(t.flag1, 0);
    Export_TrueType_Outline(static_cast<int>(text.size()), t.layerWord);
    setParams(t);
  }
  const Text_Line_Entity e = lineEntity(t);
  double x = t.x, y = t.y;
  for (const std::string& line : textLines(text)) {
    const Export_Point at = {x, y, t.z};
    writeTextLine(line, at, e);
    nextLineStart(x, y, t.height, t.angle, t.slant);
  }
  status = 0;
}

// --- exploded fonts --------------------------------------------------------

// The characters of a line as the stroke drawing draws them: markup taken
// out, the percent codes as their stand-in glyphs, an underline prefix
// dropped (it underlines the text).
std::string drawnCharacters(std::string line, int& underline) {
  wdwg_text_filter(line);
  int n = static_cast<int>(line.size());
  Percent_Codes_To_Chars(line, n);
  line.resize(static_cast<std::size_t>(std::max(n, 0)));
  Chars_To_Stroke_Glyphs(line, n);
  int first = 1, flag2 = 0;
  Underline_Prefix(line, n, first, flag2);
  if (flag2 % 4 != 0) underline = 1;
  std::string out;
  for (std::size_t i = static_cast<std::size_t>(first - 1); i < line.size(); ++i) {
    const int c = static_cast<unsigned char>(line[i]);
    if (c < kFirstDrawn) continue;
    out += static_cast<char>(c > kLastDrawn ? kAboveAscii : c);
  }
  return out;
}

// A character's place in its block and in the text, per unit of text
// height and width: the block holds a character of fixed size at that size.
struct Character_Metrics {
  double scale;    // the INSERT's y scale (x: times the width ratio)
  double advance;  // the pen's advance, at scale 1
  double bearing;  // the first character's bearing, at scale 1
};

Character_Metrics metricsOf(int c, const Symbol_Text& t) {
  const int index = c - 31;
  const float size = Symbol_File_Image.sizes[index - 1];
  const double fixed = size < 0.0F ? -size * Drawing_Scale_Common.baseScale : 1.0;
  double ux = 0, uy = 0;
  yv::textStrokeUnits(ux, uy);  // at height 1
  int units = Char_Width_Units(index);
  if (units == 0) units = yv::textGridRows() + 1;
  int ox = 0, oy = 0;
  Char_Origin_Offsets(index, ox, oy);
  Character_Metrics m;
  m.scale = size < 0.0F ? 1.0 : t.height;
  m.advance = units * uy * fixed * (1.0 + t.spacing);
  m.bearing = (ox + 100) * uy * fixed;
  return m;
}

// Where the first character of a line goes: the justification moves the
// start back along the text by the line's length (right) or half of it
// (centre) and the first character's bearing, and down by the vertical
// offset.
void justifiedStart(const std::string& chars, const Symbol_Text& t, int hj, double v, double& x,
                    double& y) {
  const double c = std::cos(t.angle), s = std::sin(t.angle);
  double back = 0;
  if (hj != 0 && !chars.empty()) {
    double length = 0;
    for (const char ch : chars) {
      const Character_Metrics m = metricsOf(static_cast<unsigned char>(ch), t);
      length += m.advance * m.scale * t.widthRatio;
    }
    const Character_Metrics first = metricsOf(static_cast<unsigned char>(chars[0]), t);
    const double f = first.scale * t.widthRatio;
    back = hj == 1 ? length + 2 * first.bearing * f : length / 2 + first.bearing * f;
  }
  x -= back * c - v * s;
  y -= back * s + v * c;
}

void writeExploded(const Symbol_Text& t, const std::string& text, int& status) {
  Character_Block_Prefix(t.font);
  if (Export_Font_State.prefix.empty() || Export_Font_State.prefixFont != t.font) return;
  setParams(t);
  double v = 0;
  const int hj = Justify_Offset(t.justification, v);  // at the text's height
  int underline = t.flag2 % 4 != 0 ? 1 : 0;
  std::vector<std::string> lines;
  for (const std::string& line : textLines(text)) lines.push_back(drawnCharacters(line, underline));
  // The INSERTs hold the characters alone: frame and underline are lines.
  if (t.flag1 != 0 || underline != 0) {
    yv::setTextStyleFlags(t.flag1, underline);
    Export_TrueType_Outline(static_cast<int>(text.size()), t.layerWord);
    setParams(t);
  }
  Set_Text_Size(1.0);
  const Export_Attributes_Record& a = Export_Attributes_State;
  int lineType = 0;
  double width = 0;
  Export_Line_Type(lineType, width);
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  double lineX = t.x, lineY = t.y;
  for (const std::string& chars : lines) {
    double x = lineX, y = lineY;
    justifiedStart(chars, t, hj, v, x, y);
    for (const char ch : chars) {
      const int c = static_cast<unsigned char>(ch);
      int blockStatus = 0;
      Write_Character_Block(c, t.font, blockStatus);
      if (blockStatus != 0) {
        status = blockStatus;
        return;
      }
      const Character_Metrics m = metricsOf(c, t);
      const double f = m.scale * t.widthRatio;
      const std::string name = Export_Font_State.prefix + std::to_string(c);
      Set_Text_Slot(1, name, static_cast<int>(name.size()));
      const Export_Point at = {x, y, t.z};
      int insertStatus = 0;
      wdwg_insert(at, t.angle, t.angles, f, m.scale, m.scale, lineType, a.pen, a.layer,
                  o.targetSlot, o.targetPaper, 0, insertStatus);
      if (insertStatus != 0) {
        status = 1;
        return;
      }
      ++Export_Font_State.inserts;
      x += m.advance * f * std::cos(t.angle);
      y += m.advance * f * std::sin(t.angle);
    }
    nextLineStart(lineX, lineY, t.height, t.angle, t.slant);
  }
  status = 0;
}

}  // namespace

void Export_Text(const double (&position)[3], double& angle, int& status) {
  status = 1;
  Export_Font_State_Record& s = Export_Font_State;
  s.inserts = 0;
  Load_Symbol(s.symbol);
  const int styleWord = std::max(Current.symbol.rec.w[yv::symbol::kStyle], 0);
  Decode_Attribute_Word(styleWord, Current.symbol.rec.w[yv::symbol::kLayer]);
  if (Skip_Entity_For_Export(Export_Attributes_State.pen, Export_Attributes_State.layer, 0) != 0)
    return;
  std::string text = yv::symbolText(s.symbol);
  expandFields(text);
  if (text.size() > static_cast<std::size_t>(kLongestText)) text.resize(kLongestText);
  const Symbol_Text t = symbolText(position);
  angle = t.angle;
  s.text = text;
  if (t.font >= 1 && t.font <= yv::names::kMaxSymbolFiles && s.fontExploded[t.font] != 0)
    writeExploded(t, text, status);
  else
    writeStyled(t, text, status);
}

void Export_TrueType_Outline(int length, int layer) {
  const Export_Font_State_Record& s = Export_Font_State;
  const int keptLayer = Current_Layer();
  Set_Current_Layer(layer);
  Set_Text_Size(Text_Settings.height);
  const int keptPair = yv::transformPairOn(yv::transform::kTextPair);
  // The text's own plane: its frame lies where its entities do.
  Set_Symbol_Plane(s.symbol, 1);
  const Symbol_Record& rec = Current.symbol.rec;
  double x = rec.dbl(yv::symbol::kPosition), y = rec.dbl(yv::symbol::kPosition + 2),
         z = rec.dbl(yv::symbol::kPosition + 4);
  if (yv::transformPairOn(yv::transform::kTextPair) != 0) x = y = z = 0.0;
  const int n = std::clamp(length, 0, static_cast<int>(s.text.size()));
  double W = 0, H = 0;
  Text_Extent(s.text, n, W, H);
  Dxf_Output_State.truetypeOutline = 1;
  int status = yv::text_draw::kNeverInterrupt;
  Draw_Text_String(s.text, n, x, y, z, W, H, 0, status);
  Dxf_Output_State.truetypeOutline = 0;
  yv::transformPairOn(yv::transform::kTextPair) = keptPair;
  Set_Current_Layer(keptLayer);
}
