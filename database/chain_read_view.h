#pragma once
// Get_Chain_Node for a loop that walks chains and writes none: the
// next-node counter is taken once, and the highest index and the pages of
// the band last read are kept until a node of another band is read, instead
// of being fetched at every node. The chains must not change while the view
// is used. Made at every walk of one chain, whose nodes mostly lie in one
// band; a loop over many chains whose nodes alternate between bands takes
// Chain_Node_View, which keeps every band's. A member of the read views
// (database/read_views.h).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "database/chain_node.h"
#include "database/chains.h"
#include "database/paged_store.h"
#include "database/store_views.h"
#include "database/records.h"

namespace yv {

class Chain_Read_View {
 public:
  Chain_Read_View()
      : lastNode_(std::min(Chains.nextNode, chain::kLastNode)), stamp_(paged::View_Stamp::now()) {}

  // Node n's word and next node, as Get_Chain_Node gives them.
  void node(int n, int& word, int& next) {
    stamp_.check(kName);
    word = 0;
    next = 0;
    if (n < 1 || n > lastNode_) return;
    if (!inBandKept(n)) {
      const int band = n / chain::kBandSize;
      bandStart_ = band * chain::kBandSize;
      highest_ = Chains.bandHighest[band];
      pages_ = Pages(Stores.chainBands[band]);
    }
    const int index = n - bandStart_;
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
  // After node(n): the nodes that node() reads from the same page as n, for
  // a walk whose next nodes lie near each other; empty when n is not read
  // from a page.
  paged::Page_Window<chain::kPairBytes> window(int n) const {
    stamp_.check(kName);
    if (n < 1 || n > lastNode_ || !inBandKept(n)) return {};
    // Node 0 reads as nothing, and no node above the counter is read.
    const int low = bandStart_ == 0 ? 1 : 0;
    const int high = std::min(highest_, lastNode_ - bandStart_);
    return pages_.window(n - bandStart_, low, high, bandStart_);
  }

 private:
  static constexpr const char* kName = "Chain_Read_View";
  using Pages = paged::ReadView<kPairShift, kPairMask, chain::kPairBytes>;
  // Whether node n lies in the band kept: told by its distance from the
  // band's first node, with no division.
  bool inBandKept(int n) const {
    return paged::heldFrom(n, static_cast<unsigned>(bandStart_), chain::kBandSize);
  }
  int lastNode_;
  // The first node of the band whose highest index and pages are kept;
  // none at first, as far from every node as a band's size.
  int bandStart_ = -chain::kBandSize;
  int highest_ = 0;
  Pages pages_{nullptr};
  [[no_unique_address]] paged::View_Stamp stamp_;
};

}  // namespace yv
