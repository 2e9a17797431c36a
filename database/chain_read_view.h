#pragma once
// Get_Chain_Node for a loop that walks chains and writes none: the
// next-node counter is taken once, and the highest index and the pages of
// the band last read are kept until a node of another band is read, instead
// of being fetched at every node. The chains must not change while the view
// is used.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "database/chain_node.h"
#include "database/chains.h"
#include "database/paged_store.h"
#include "database/records.h"

namespace yv {

class Chain_Read_View {
 public:
  Chain_Read_View() : lastNode_(std::min(Chains.nextNode, chain::kLastNode)) {}

  // Node n's word and next node, as Get_Chain_Node gives them.
  void node(int n, int& word, int& next) {
    word = 0;
    next = 0;
    if (n < 1 || n > lastNode_) return;
    const int band = n / chain::kBandSize;
    const int index = n % chain::kBandSize;
    if (band != band_) {
      band_ = band;
      highest_ = Chains.bandHighest[band];
      pages_ = Pages(Stores.chainBands[band]);
    }
    if (index > highest_) return;
    if (const unsigned char* slot = pages_.slot(index)) {
      std::int32_t pair[2];
      std::memcpy(pair, slot, sizeof pair);
      word = pair[0];
      next = pair[1];
      return;
    }
    Get_Chain_Node(n, word, next);  // a page never written: the store's own answer
  }

 private:
  using Pages = paged::ReadView<kPairShift, kPairMask, chain::kPairBytes>;
  int lastNode_;
  int band_ = -1;  // the band whose highest index and pages are kept
  int highest_ = 0;
  Pages pages_{nullptr};
};

}  // namespace yv
