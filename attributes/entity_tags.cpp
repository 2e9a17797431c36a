// The tags of entities are the entity flag of their layer word (bit 19),
// which the drawing stores and loads with the entity; the tag display mode
// is the display's filter of flagged entities. Each tag change is
// journalled as a change of the layer word, so that undo takes it back.
#include "attributes/entity_tags.h"

#include <array>

#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entity_class.h"
#include "database/entity_refs.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/symbol_record.h"

namespace {

// By class (2 lines .. 7 dimensions): the flag's setter, which leaves a
// free record alone, and the class's bit in the class mask.
struct Tag_Class {
  void (*setFlag)(int n, int value);
  int maskBit;
};
constexpr std::array<Tag_Class, 8> kClasses = {{
    {nullptr, 0},
    {nullptr, 0},
    {Set_Flag_Line, 2},
    {Set_Flag_Curve, 8},
    {Set_Flag_Circle, 4},
    {Set_Flag_Symbol, 32},
    {Set_Flag_Plane, 16},
    {Set_Flag_Dimension, 64},
}};

bool taggable(int cls) { return cls >= yv::kLineClass && cls <= yv::kDimensionClass; }

// The layer word of entity n, loaded into its current-record area.
int layerWordOf(int cls, int n) {
  Get_Entity_Flag_Of(cls, n);
  switch (cls) {
    case yv::kLineClass: return Current.attrLayerWord;
    case yv::kCurveClass: return Current.curve.rec.w[yv::curve::kLayer];
    case yv::kCircleClass: return Current.circle.rec.w[yv::circle::kLayer];
    case yv::kSymbolClass: return Current.symbol.rec.w[yv::symbol::kLayer];
    case yv::kPlaneClass: return Current.plane.rec.w[yv::plane::kLayer];
    case yv::kDimensionClass: return Current.dimension.rec.w[yv::dimension::kLayer];
    default: return 0;
  }
}

// Sets the flag and journals the layer word's change (old in word 1, new
// in word 2) when there was one.
void setTag(int cls, int n, int value) {
  const int before = layerWordOf(cls, n);
  kClasses[static_cast<std::size_t>(cls)].setFlag(n, value);
  const int after = layerWordOf(cls, n);
  if (before == after || Journal_Suspended() != 0) return;
  Journal.pending[1] = before;
  Journal.pending[2] = after;
  Journal.pendingCount = 2;
  Journal_Record(cls * yv::journal::kClassFactor + yv::journal::kLayerChanged, n);
}

}  // namespace

void Set_Entity_Tag(int cls, int n) {
  if (taggable(cls) && n >= 1) setTag(cls, n, 1);
}

int Entity_Tagged(int cls, int n) {
  if (!taggable(cls) || n < 1) return 0;
  return Get_Entity_Flag_Of(cls, n) != 0 ? 1 : 0;
}

void Clear_All_Tags(int mask) {
  for (int cls = yv::kLineClass; cls <= yv::kDimensionClass; ++cls) {
    if ((mask & kClasses[static_cast<std::size_t>(cls)].maskBit) == 0) continue;
    for (int n = Drawing_Counts.first(cls); n <= Drawing_Counts.highest(cls); ++n)
      if (n >= 1 && Entity_Tagged(cls, n) != 0) setTag(cls, n, 0);
  }
}

void Set_Tag_Display_Mode(int mode) { Set_Flag_Filter(mode); }

int Tag_Display_Mode() { return Current.layerFilterMode; }
