// An empty drawing with fresh stores and the journal off, as the benchmarks
// that fill a drawing start from.
#pragma once

#include "database/chain_node.h"
#include "database/chains.h"
#include "database/drawing_stores.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/plane_record.h"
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

// A plain plane of pen 1 over the outline words (the first repeated last to
// close it) with the kind and hatch word given; its number.
inline int storePlane(const int* words, int count, int kindHatch) {
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  Load_Plane(n);
  Current.plane.rec.zero(0, yv::plane::kWords);
  Current.plane.rec.resetExtents(yv::plane::kExtents);
  Current.plane.rec.w[yv::plane::kStyle] = 1;
  Current.plane.rec.w[yv::plane::kKindHatch] = kindHatch;
  Put_Plane(n);
  int node = n + Chains.planeOffset;
  for (int i = 0; i < count; ++i) Append_Chain_Word(words[i], node);
  Append_Chain_Word(0, node);
  return n;
}

}  // namespace benchdrawing
