#include "console/drawing_counts.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/int_stacks.h"
#include "database/records.h"
#include "database/text_store.h"

YV_ENGINE_RECORD(Saved_Drawing_Counts_Record, Saved_Drawing_Counts);

namespace {
using namespace yv::saved_counts;

bool validClass(int kind) { return kind >= 1 && kind <= kClasses; }
std::size_t slot(int cls) { return static_cast<std::size_t>(cls - 1); }
}  // namespace

void Kind_Number_Range(int kind, int& first, int& last) {
  if (!validClass(kind)) {
    first = 1;
    last = 0;
    return;
  }
  first = Drawing_Counts.first(kind);
  last = Drawing_Counts.highest(kind);
}

int Is_Drawing_Empty() {
  return Drawing_Counts.inUse(yv::kPointClass) == 0 && Drawing_Counts.inUse(yv::kSymbolClass) == 0
             ? 1
             : 0;
}

void Reserve_New_Numbers(int mode) {
  for (int cls = 1; cls <= kClasses; ++cls) {
    if (mode == kReserveSave) {
      Saved_Drawing_Counts.reservedFirst[slot(cls)] = Drawing_Counts.first(cls);
      Drawing_Counts.first(cls) = Drawing_Counts.highest(cls) + 1;
    } else if (mode == kReserveRestore) {
      Drawing_Counts.first(cls) = Saved_Drawing_Counts.reservedFirst[slot(cls)];
    }
  }
}

void Save_Drawing_Counts(int mode) {
  Saved_Drawing_Counts_Record& s = Saved_Drawing_Counts;
  for (int cls = 1; cls <= kClasses; ++cls) s.highest[slot(cls)] = Drawing_Counts.highest(cls);
  s.chainNode = Chains.nextNode;
  s.circleArea = Current.circle.highestSeen;
  s.curveArea = Current.curve.highestSeen;
  s.planeArea = Current.plane.highestSeen;
  s.symbolArea = Current.symbol.highestSeen;
  s.dimensionArea = Current.dimension.highestSeen;
  s.groupWords[0] = Current.group.highestSeen;
  s.groupWords[1] = Current.group.numberLoaded;
  s.textBufferPage = Text_Store.bufferPage;
  s.textPage = Text_Store.fillPage;
  s.textOffset = Text_Store.fillOffset;
  if (mode != 0) return;
  Push_Int(Get_Output_Area());
  Push_Ints(Drawing_Counts.w, kPushedCountWords);
  Push_Ints(Chains.bandHighest, 8);
  const int copy[kPushedCopyWords] = {s.chainNode,      s.circleArea, s.curveArea,
                                      s.planeArea,      s.symbolArea, s.dimensionArea,
                                      s.textBufferPage, s.textPage,   s.textOffset};
  Push_Ints(copy, kPushedCopyWords);
  Push_Int(Chains.nextNode);
}
