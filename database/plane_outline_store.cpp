// Planes stored from their outline words: the plane is registered in the
// chains of its points and arcs, and may hide the border it now draws.
#include <cstdlib>
#include <cstring>

#include "database/chains.h"
#include "database/circle_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/extents.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "graphics/device_transform.h"
#include "graphics/entity_pens.h"

using namespace yv;

void Set_Background_Style(int& styleWord) {
  int low = 0, high = 0;
  Split_Halves_Unsigned(styleWord, low, high);
  int code = style::kBackgroundStyle;
  Make_Style_Word(low, Pen_Of_Style_Word(low), code);
  Join_Halves(styleWord, low, high);
}

namespace {

constexpr int kMarkColour = 2;

// Words that stand for no point: they stay in the plane's chain only.
bool isNonPointWord(int w) { return w == kOutlineStop || std::abs(w) >= kOutlineFarWord; }
// The word after a negated point that is a circle number.
bool isCircleWord(int w) { return w > 0 && w < kOutlineFarWord; }

// The first line in point p's chain that ends at point q (0 none).
int lineBetween(int p, int q) {
  int word = 0, next = 0;
  Get_Chain_Node(p, word, next);
  while (word != 0) {
    if (word > 0 && word < kCurveWordBase) {
      int a = 0, b = 0;
      Get_Line_Points(word, a, b);
      if (std::abs(a) == q || b == q) return word;
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return 0;
}

void hideArc(int arc) {
  Circle_Operation(arc, 1);
  Load_Circle(arc);
  Set_Background_Style(Current.circle.rec.w[circle::kStyle]);
  Put_Circle(arc);
  Circle_Operation(arc, 0);
}

void hideLine(int line) {
  Line_Operation(line, -1);
  int style = Get_Line_Attr(line);
  Set_Background_Style(style);
  Set_Current_Layer_Field(0);
  Set_Line_Attr(line, style);
}

}  // namespace

void Store_Plane_Record(const int* words, int count, int hideBorder, int mark, int& plane,
                        int kind) {
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  if (failed != 0) {
    plane = 0;
    return;
  }
  plane = n;
  Plane_Record& rec = Current.plane.rec;
  if (kind >= 0) {
    Load_Plane(n);
    rec.w[plane::kLayer] = Current.attrLayerWord;
    Set_Aux_Style_Code(0);
    int style = 0, layerWord = Current.attrLayerWord;
    Current_Attribute_Word(style, layerWord);
    rec.w[plane::kStyle] = static_cast<int>((static_cast<unsigned>(style) & 0xFFFFu) |
                                            (static_cast<unsigned>(Current.planeFillWord) << 16));
  }
  if (std::abs(kind) > 1) rec.w[plane::kKindHatch] = plane::kGeneratedBase - std::abs(kind);
  double box[6];
  Reset_Extents_3D(box);
  int node = Chains.planeOffset + n;
  int previous = 0;
  int firstPoint = 0;
  for (int i = 0; i < count; ++i) {
    const int w = words[i];
    if (isNonPointWord(w)) {
      Append_Chain_Word(w, node);
      continue;
    }
    const int p = std::abs(w);
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    if (mark != 0 && (firstPoint == 0 || p != firstPoint))
      Mark_Point(x, y, z, kMarkColour, kMarkColour);
    Extend_Extents_3D(box, x, y, z);
    Add_Plane_Ref_To_Point(p, n);
    Append_Chain_Word(w, node);
    if (w < 0) {
      if (i + 1 < count) {
        const int arc = words[++i];
        Append_Chain_Word(arc, node);
        // Only a circle number names a centre: a bulge code, a jump
        // (-32000) or a negated curve number names no circle.
        if (isCircleWord(arc)) {
          int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
          double ratio = 0;
          Get_Circle_Points(arc, centre, start, end, axis, spare, ratio);
          Add_Plane_Ref_To_Point(centre, n);
          if (hideBorder != 0) hideArc(arc);
        }
      }
    } else if (firstPoint != 0 && hideBorder != 0) {
      const int line = lineBetween(p, previous);
      if (line != 0) hideLine(line);
    }
    if (firstPoint == 0) firstPoint = p;
    previous = p;
  }
  std::memcpy(&rec.w[plane::kExtents], box, sizeof box);
  Put_Plane_J(n, 0);
}
