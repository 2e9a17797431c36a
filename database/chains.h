#pragma once
#include <cstdint>
#include <vector>

#include "database/chain_node.h"
#include "database/paged_store.h"
#include "database/records.h"
// Reference chains: every point's list of the entities that use it, and the
// point word lists of curves, planes and dimensions.

// Chain counters, reset by the clear of the drawing.
struct Chain_State {
  int bandHighest[8];  // highest index written in each band
  int nextNode;        // next node Append_Chain_Word allocates
  int curveOffset;     // chain offsets of curves, planes, dimensions
  int planeOffset;
  int dimensionOffset;
  int pointMarking;  // selection point-marking mode (Remove_Point_Refs adds 1000)
};
extern Chain_State Chains;

// Node n's word and next node (0 and 0 for a node never written); inline,
// since every load, save and edit walks chains node by node.
inline void Get_Chain_Node(int n, int& word, int& next) {
  word = 0;
  next = 0;
  if (n < 1 || n > Chains.nextNode || n > yv::chain::kLastNode) return;
  const int band = n / yv::chain::kBandSize;
  const int index = n % yv::chain::kBandSize;
  if (index > Chains.bandHighest[band]) return;
  std::int32_t pair[2];
  Get_Store_Pair(Stores.chainBands[band], index, pair);
  word = pair[0];
  next = pair[1];
}
inline void Put_Chain_Node(int n, int word, int next) {
  if (n < 1 || n > yv::chain::kLastNode) return;
  const int band = n / yv::chain::kBandSize;
  const int index = n % yv::chain::kBandSize;
  const std::int32_t pair[2] = {word, next};
  Put_Store_Pair(Stores.chainBands[band], index, pair);
  if (index > Chains.bandHighest[band]) {
    Chains.bandHighest[band] = index;
    yv::paged::storesChanged();  // the views keep the bands' highest indexes
  }
}
namespace yv {
// The next-node counter's node, the counter moved on past it, cleared: a
// node handed out before and given back by a reference read still holds
// its old pair, which would show once a later node raises its band.
inline int takeNextNode() {
  paged::storesChanged();  // the views keep the counter
  const int node = Chains.nextNode++;
  Put_Chain_Node(node, 0, 0);
  return node;
}
}  // namespace yv
void Append_Chain_Word(int word, int& node);
void Get_Chain_Words(int node, int* words, int max, int band, int& count);
void Remove_Point_Refs(int count, const int* points, int entityWord);
void Replace_Chain_Word(int cls, int n, int oldWord, int newWord);
void Delete_Point_Record(int p);
// Copies the point words of curve n (class 3), dimension n (7) or plane n
// (others) into the curve point list, skipping repeats of the word before.
void Collect_Chain_Points(int cls, int n, int& count);

namespace yv {
// The words of a chain from its head node, in order.
std::vector<int> chainWords(int node);
}  // namespace yv
