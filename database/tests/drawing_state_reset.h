/*
 * Recreates the record stores, then sets the counts, chain state, current-record areas and
 * switches that describe them back to an empty drawing. Stores and bookkeeping have to be reset
 * together, since the load functions rely on the numbers kept beside each area.
 */
#pragma once
// Empty stores, counts and current areas, as a cleared drawing has them: the
// state every drawing test and fuzz target starts from.
#include "database/chain_node.h"
#include "database/chains.h"
#include "database/drawing_stores.h"
#include "database/entity_class.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "database/entity_operations.h"
#include "database/point_operations.h"
#include "geometry/view_records.h"

namespace yv::test {

inline void clearDrawingState() {
  Recreate_Drawing_Stores();
  Recreate_Entity_Stores();
  for (int i = 2; i < counts::kWords; ++i) Drawing_Counts.w[i] = 0;
  for (int k = 1; k <= kClassCount; ++k) {
    Drawing_Counts.first(k) = 1;
    Numbering.warned[k] = 0;
  }
  // The next free node is kept in two places, which must agree.
  Drawing_Counts.stateWord(counts::kStateNextNode) = chain::kFirstFreeNode;
  Chains.nextNode = chain::kFirstFreeNode;
  for (int& h : Chains.bandHighest) h = 0;
  Chains.pointMarking = 0;
  // A load of the number already in the area does nothing, and a number above the highest seen
  // counts as new. Old values here would let a load skip the recreated store.
  Current.circle.highestSeen = Current.circle.numberLoaded = 0;
  Current.curve.highestSeen = Current.curve.numberLoaded = 0;
  Current.plane.highestSeen = Current.plane.numberLoaded = 0;
  Current.symbol.highestSeen = Current.symbol.numberLoaded = 0;
  Current.dimension.highestSeen = Current.dimension.numberLoaded = 0;
  Current.group.highestSeen = Current.group.numberLoaded = 0;
  NGA_Index.nextFree = NGA_Index.firstOverflow;
  Point_Switches = Point_Store_Switches{0, 0, 0, 0, 0, 0};
  Entity_Operations = Entity_Operation_State{0, 0.0, 0.0, 0.0};
  View3D_State.drawing3D = 0;
  Current.attrStyleWord = Current.attrLayerWord = 0;
  Current.planeFillWord = 0;
}

}  // namespace yv::test
