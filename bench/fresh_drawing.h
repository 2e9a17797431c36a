// An empty drawing with fresh stores and the journal off, as the benchmarks
// that fill a drawing start from.
#pragma once

#include "database/chain_node.h"
#include "database/chains.h"
#include "database/drawing_stores.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/records.h"

namespace benchdrawing {

inline void freshDrawing() {
  Recreate_Drawing_Stores();
  Recreate_Entity_Stores();
  for (int i = 2; i < yv::counts::kWords; ++i) Drawing_Counts.w[i] = 0;
  for (int k = 1; k <= yv::kClassCount; ++k) Drawing_Counts.first(k) = 1;
  // A new drawing's model limit: with the counts cleared it would be 0,
  // every point beyond it, and the model extents never widened.
  Drawing_Counts.setReal(yv::counts::kRealModelLimit, yv::extents::kNewModelLimit);
  Drawing_Counts.stateWord(yv::counts::kStateNextNode) = yv::chain::kFirstFreeNode;
  Chains.nextNode = yv::chain::kFirstFreeNode;
  for (int& h : Chains.bandHighest) h = 0;
  Current.curve.highestSeen = Current.circle.highestSeen = Current.plane.highestSeen = 0;
  Current.symbol.highestSeen = Current.dimension.highestSeen = 0;
  yv::resetLayerTable();
  Journal.off = 1;
}

}  // namespace benchdrawing
