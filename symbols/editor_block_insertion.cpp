// A block of the editor drawn into the drawing: its border lines and one
// symbol string per line, each marked with the block records, on the
// record's layer and with every layer on while it is drawn.
#include <algorithm>
#include <string>

#include "console/pen_settings.h"
#include "console/text_buffers.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/point_operations.h"
#include "display/entity_drawing.h"
#include "geometry/drawing_scale.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "output/truetype_text.h"
#include "symbols/editor_block_commands.h"
#include "symbols/editor_block_records.h"
#include "symbols/editor_text_attributes.h"
#include "symbols/editor_units.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_frames.h"
#include "symbols/text_settings.h"
#include "symbols/truetype_mappings.h"

namespace {

constexpr int kBoldWeight = 3, kPlainWeight = 0;
constexpr int kLinesPerBorder = 4, kMostBorders = 2;
// The editor places each segment of a line by its left end on its baseline:
// the texts are justified bottom left, whatever the user's current
// justification and text direction, so that the segments of a line do not
// overlap and the lines run along the border.
constexpr int kBottomLeft = 0;
constexpr double kAlongX[2] = {1.0, 0.0};
// Border corners are shared with points already there only when they
// coincide.
constexpr double kCornerTolerance = 0.01;
// A line's text as the exchange record holds it, cut to what one symbol
// string keeps.
constexpr int kLongestLineText =
    std::min(yve::kLineTextSize - 1, yv::symbol_string::kMaxStoredText);

// A pen the drawing does not have keeps the current one.
int penOrCurrent(int pen) { return pen >= 0 && pen < yv::pens::kPens ? pen : -1; }

double baseScale() {
  const double k = Drawing_Scale_Common.baseScale;
  return k != 0.0 ? k : 1.0;
}

void addLine(double xa, double ya, double xb, double yb, double z, int& line) {
  int points[2] = {0, 0};
  Store_Point(xa, ya, z, points[0], kCornerTolerance);
  Store_Point(xb, yb, z, points[1], kCornerTolerance);
  line = 0;
  if (points[0] == 0 || points[1] == 0) return;
  int status = 0;
  // No merging: a border line that lies on a line of the drawing is a line
  // of its own, so that it carries the block records.
  Add_Line_Between_Points(points, 0, 1, 1, 1, line, status);
  if (status != 0) line = 0;
}

// One rectangle: top, left, right, bottom.
void addRectangle(const Editor_Exchange_Record& r, int group, int first, double x0, double y0,
                  double x1, double y1, double z) {
  const double ends[kLinesPerBorder][4] = {
      {x0, y0, x1, y0}, {x0, y0, x0, y1}, {x1, y0, x1, y1}, {x0, y1, x1, y1}};
  for (int i = 0; i < kLinesPerBorder; ++i) {
    int line = 0;
    addLine(ends[i][0], ends[i][1], ends[i][2], ends[i][3], z, line);
    if (line <= 0) continue;
    Border_Record b;
    Make_Border_Record(&b, &r, first + i, group);
    Write_Border_Record(&b, line);
  }
}

void drawBorder(const Editor_Exchange_Record& r, int group, double x0, double y0, double z0) {
  if (r.border < 1) return;
  const double k = baseScale();
  Set_Pen_And_Style(penOrCurrent(r.border_pen), Map_Code12_Back(r.border_thickness));
  addRectangle(r, group, 0, x0, y0, x0 + k * r.box_width, y0 - k * r.box_height, z0);
  if (std::min(r.border, kMostBorders) < kMostBorders) return;
  const double d = r.border_distance;
  addRectangle(r, group, kLinesPerBorder, x0 + k * d, y0 - k * d, x0 + k * (r.box_width - d),
               y0 + k * (d - r.box_height), z0);
}

yv::ttf::Font_Description lineFontDescription(const yve::FontBlock& f) {
  yv::ttf::Font_Description d;
  d.face = f.face;
  d.height = -1;
  d.weight = f.bold != 0 ? 700 : 400;
  d.italic = f.italic != 0;
  d.underline = f.underline != 0;
  return d;
}

// The symbol height of a line: its size in the block's scales, smaller when
// raised or lowered, in drawing units, and of the font's ascent rather than
// its design size.
double lineHeight(const Editor_Exchange_Record& r, const yve::FontBlock& f) {
  double h = Point_To_Mm(f.size) * r.scale * r.font_scale;
  if (f.position != 0) h *= r.script_ratio;
  h *= baseScale();
  return ttfScaleByFont(lineFontDescription(f), yv::ttf::kRatioAscentOverDesign, h);
}

// One symbol string of the line's whole text at the point; 0 when the
// symbol store is full.
int Create_Text_Symbol(const Exchange_Line& line, int font, double height, double x, double y,
                       double z) {
  const std::string text = line.text.substr(0, kLongestLineText);
  Text_Buffers.text.set(text);
  int n = 0;
  New_Symbol_Record(n, static_cast<int>(text.size()), x, y, z);
  if (n <= 0) return 0;
  const Text_Settings_Record& t = Text_Settings;
  const yve::FontBlock& f = line.format;
  Change_Symbol_Record(n, font, t.flag1, f.underline != 0 ? 1 : 0, kBottomLeft, kAlongX[0],
                       kAlongX[1], height, f.width_factor, t.spacing, f.italic != 0 ? 1.0 : 0.0,
                       yv::symbol_string::kCurrentAttributes, 0);
  Text_Frame(n, yv::text_frame::kCut);
  Draw_Symbol_Entity(n, 0);
  return n;
}

void drawLines(const Editor_Exchange_Record& r, int group, double x0, double y0, double z0) {
  const double k = baseScale();
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    const Exchange_Line& line = r.lines[i];
    const double x = x0 + k * line.x, y = y0 - k * line.y;
    Set_Pen_And_Style(penOrCurrent(line.format.pen), -1);
    Set_Weight_For_Bold(line.format.bold);
    const double height = lineHeight(r, line.format);
    int font = 0;
    Load_Face_Symbol_File(line.format.face, &font);
    const int n = Create_Text_Symbol(line, font, height, x, y, z0);
    if (n <= 0) continue;
    Text_Record t;
    Make_Text_Record(&t, &r, static_cast<int>(i), group, x0, y0, z0);
    Write_Text_Record(&t, n);
  }
}

}  // namespace

void Set_Weight_For_Bold(int bold) {
  Set_Pen_And_Style(-1, Map_Code12_Back(bold != 0 ? kBoldWeight : kPlainWeight));
}

void Insert_Text_Block_Lines(const Editor_Exchange_Record* record, int* layer_out, int group,
                             double x, double y, double z) {
  const Editor_Exchange_Record& r = *record;
  const int pen = Pen_State.chosenPen, code = Pen_State.lineStyleCode;
  // A layer the drawing does not have stays out: the block goes into the
  // current one.
  const bool ownLayer =
      r.has_placement && r.layer_known != 0 && r.layer >= 0 && r.layer <= Layer_Table.count;
  const int layer = Current_Layer();
  if (ownLayer) Set_Current_Layer(r.layer);
  if (layer_out != nullptr) *layer_out = Current_Layer();
  Layers_All_On();
  drawBorder(r, group, x, y, z);
  drawLines(r, group, x, y, z);
  Layers_Restore();
  Set_Pen_And_Style(pen, code);
  if (ownLayer) Set_Current_Layer(layer);
}
