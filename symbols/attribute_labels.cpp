// The attribute labels of the regeneration (drawn only) and of the attribute
// attach command (made into texts of the drawing): for each entity, the
// texts and values of its attribute chain in chain order, one line each,
// starting beside an anchor that stands for the entity in the view.
#include "symbols/attribute_labels.h"

#include <cmath>
#include <string>

#include "attributes/attribute_values.h"
#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/text_buffers.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/curve_words.h"
#include "display/regeneration.h"
#include "display/symbol_entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_points.h"
#include "geometry/view_projection.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/view_window.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Attribute_Label_Settings_Record, Attribute_Label_Settings);

namespace {

using yv::labels::kLineStep;
constexpr int kSolid = 0, kCurrentStyle = -1;
constexpr int kSymbolTestCode = 15;  // the hidden test of symbols of every sub-kind
constexpr int kCurrentAttributes = -1;

// A view position with its depth.
struct View_Point {
  double x = 0, y = 0, depth = 0;
};

View_Point ofModelPoint(double x, double y, double z) {
  View_Point v;
  View_Project_Point_Depth(x, y, z, v.x, v.y, v.depth);
  return v;
}

View_Point ofPoint(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  return ofModelPoint(x, y, z);
}

// The centre of a stored extents box {x max, x min, y max, y min, z max, z min}.
View_Point ofExtents(const yv::Extents_Block& e) {
  return ofModelPoint(0.5 * (e.v[0] + e.v[1]), 0.5 * (e.v[2] + e.v[3]), 0.5 * (e.v[4] + e.v[5]));
}

// The anchor of entity n of the kind; false when it has none.
bool anchorOf(int kind, int n, double size, View_Point& a) {
  switch (kind) {
    case yv::kPointClass: a = ofPoint(n); return true;
    case yv::kLineClass: {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      const View_Point u = ofPoint(p1), v = ofPoint(p2);
      a = {0.5 * (u.x + v.x), 0.5 * (u.y + v.y), 0.5 * (u.depth + v.depth)};
      return true;
    }
    case yv::kCurveClass: {
      int word = 0, next = 0;
      Get_Chain_Node(n + Chains.curveOffset, word, next);
      if (!yv::curve_words::isPoint(word)) return false;
      a = ofPoint(std::abs(word));
      return true;
    }
    case yv::kCircleClass: {
      int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
      double ratio = 0;
      Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
      if (start <= 0) return false;
      a = ofPoint(start);
      return true;
    }
    case yv::kSymbolClass: {
      Load_Symbol(n);
      const Symbol_Record& r = Current.symbol.rec;
      a = ofModelPoint(r.dbl(yv::symbol::kPosition), r.dbl(yv::symbol::kPosition + 2),
                       r.dbl(yv::symbol::kPosition + 4));
      a.y -= kLineStep * size;
      return true;
    }
    case yv::kPlaneClass:
      Load_Plane(n);
      a = ofExtents(Current.plane.rec.extents(yv::plane::kExtents));
      return true;
    case yv::kDimensionClass:
      Load_Dimension(n);
      a = ofExtents(Current.dimension.rec.extents(yv::dimension::kExtents));
      return true;
    default: return false;
  }
}

bool inView(const View_Point& a) {
  const View_Window_Record& w = View_Window_State;
  return a.x >= w.worldXMin && a.x <= w.worldXMax && a.y >= w.worldYMin && a.y <= w.worldYMax;
}

// One label line at the model point: a new text of the drawing, or drawn.
void labelLine(int create, const std::string& line, double x, double y, double z, double size,
               int& interrupt) {
  const int length = static_cast<int>(line.size());
  const Text_Settings_Record& t = Text_Settings;
  if (create != 0) {
    Text_Buffers.text.set(line);
    int n = 0;
    New_Symbol_Record(n, length, x, y, z);
    if (n <= 0) return;
    // Font 0 (no symbol file current) would leave the code word 0, a free
    // record: the font for new texts stands in.
    const int font = t.fontNumber > 0 ? t.fontNumber : t.wanted.font;
    Change_Symbol_Record(n, font, 0, 0, 0, t.cosine, t.sine, size, 1.0, t.spacing, t.slant,
                         kCurrentAttributes, 0);
    int status = 0;
    Draw_Symbol_Entity(n, 0, status);
    return;
  }
  double W = 0, H = 0;
  Text_Extent(line, length, W, H);
  int status = 0;
  Draw_Text_String(line, length, x, y, z, W, H, 0, status);
  if (status != 0) interrupt = 1;
}

// The label font current with the label's text parameters; false when its
// symbol file cannot be read.
bool labelFont(double size) {
  const int font = Attribute_Label_Settings.font;
  if (font != Text_Settings.fontNumber) {
    std::string name;
    Symbol_File_Name(font, name);
    int failed = 0, number = 0;
    Load_Symbol_File(name, yv::kLoadEverything, failed, number);
    if (failed != 0) return false;
    Text_Settings.fontNumber = font;
  }
  const Text_Settings_Record& t = Text_Settings;
  Set_Text_Params(font, 0, 0, 0, t.cosine, t.sine, size, 1.0, t.spacing, t.slant);
  return true;
}

}  // namespace

void Attribute_Label_Entity(int create, int kind, int n, double size, int& interrupt) {
  interrupt = 0;
  View_Point a;
  if (!anchorOf(kind, n, size, a) || !inView(a)) return;
  const std::vector<yv::Attribute_Value> values = yv::attributeValues(kind, n);
  if (values.empty()) return;
  Set_Line_Style(kSolid);
  const double x = a.x + size;
  double y = a.y;
  for (const yv::Attribute_Value& v : values) {
    Check_Interrupt(interrupt);
    if (interrupt != 0) break;
    double mx = x, my = y, mz = a.depth;
    View_Point_To_Model(mx, my, mz);
    labelLine(create, v.text, mx, my, mz, size, interrupt);
    if (interrupt != 0) break;
    y -= kLineStep * size;
  }
  Set_Line_Style(kCurrentStyle);
}

void Show_Entity_NGA_Text(int store, int kind, int n, double height, int& status) {
  Attribute_Label_Entity(store, kind, n, height, status);
}

void Draw_Attribute_Labels() {
  if (Regeneration_State.entityLabels == 0) return;
  Reset_Transforms();
  const double size = Attribute_Label_Settings.height * Drawing_Scale_Common.drawingScale;
  if (!labelFont(size)) return;
  int interrupt = 0;
  for (int kind = yv::kPointClass; kind <= yv::kDimensionClass && interrupt == 0; ++kind) {
    int first = 0, last = 0;
    Kind_Number_Range(kind, first, last);
    const int testCode = kind == yv::kSymbolClass ? kSymbolTestCode : kind;
    for (int n = first; n <= last && interrupt == 0; ++n) {
      if (Is_Entity_Hidden(testCode, n) != 0) continue;
      Attribute_Label_Entity(0, kind, n, size, interrupt);
    }
  }
}
