#pragma once
// The visibility walk of a reference chain, with the hidden test of each
// entity given as a callable: a caller that keeps the answers of entities it
// meets again (the move and copy passes meet each line at both of its points)
// has its test inlined in the walk instead of called through a pointer.
#include <cstdlib>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"

namespace yv {

// 0 the chain is empty, 1 all hidden, 2 all shown, 3 some of each; a circle
// centred on stopAtCentre (when above 0) ends the walk with 1 while no shown
// entity has been seen. isHidden(cls, n) answers as Is_Entity_Hidden does.
// The nodes are read by readNode(n, word, next), Get_Chain_Node by default
// (a Chain_Node_View for a loop that changes no chain).
struct Chain_Nodes {
  void operator()(int n, int& word, int& next) const { Get_Chain_Node(n, word, next); }
};

template <class Hidden_Test, class Node_Read = Chain_Nodes>
int chainVisibilityWith(int node, int stopAtCentre, Hidden_Test&& isHidden,
                        const Node_Read& readNode = {}) {
  int result = 0;
  bool shownSeen = false, hiddenSeen = false;
  int word = 0, next = 0;
  readNode(node, word, next);
  while (word >= 1) {
    int cls = kLineClass, n = word;  // the lines' band comes first
    if (word > kCurveWordBase) decodeEntityWord(word, cls, n);
    if (stopAtCentre > 0 && cls == kCircleClass && !shownSeen) {
      Load_Circle(n);
      if (std::abs(Current.circle.rec.w[circle::kCentre]) == stopAtCentre) return 1;
    }
    const bool hidden = isHidden(cls, n) != 0;
    if (hidden)
      hiddenSeen = true;
    else
      shownSeen = true;
    if (hiddenSeen && shownSeen) return 3;
    result = shownSeen ? 2 : 1;
    if (next == 0) break;
    readNode(next, word, next);
  }
  return result;
}

}  // namespace yv
