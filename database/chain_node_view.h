#pragma once
// Get_Chain_Node for a loop that only reads the chains: the counters and the
// headers of the bands' stores are taken once, instead of at every node.
// The chains must not change while the view is used. Made once for a loop
// over many chains whose nodes alternate between bands; a walk of one chain
// takes the cheaper Chain_Read_View, which keeps the band last read. A
// member of the read views (database/read_views.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "database/chain_node.h"
#include "database/chains.h"
#include "database/paged_store.h"
#include "database/store_views.h"
#include "database/records.h"

namespace yv {

class Chain_Node_View {
 public:
  Chain_Node_View()
      : last_(std::min(Chains.nextNode, chain::kLastNode)),
        bands_(bandViews(std::make_index_sequence<chain::kBands>{})),
        stamp_(paged::View_Stamp::now()) {
    std::copy(Chains.bandHighest, Chains.bandHighest + chain::kBands, highest_);
  }

  // Node n's word and next node, as Get_Chain_Node gives them.
  void operator()(int n, int& word, int& next) const {
    stamp_.check("Chain_Node_View");
    if (n >= 1 && n <= last_) {
      // n is above 0: unsigned, the division is a multiply and a shift.
      const unsigned u = static_cast<unsigned>(n), size = chain::kBandSize;
      const int band = static_cast<int>(u / size), index = static_cast<int>(u % size);
      if (index > highest_[band]) {
        word = next = 0;
        return;
      }
      if (const unsigned char* slot = bands_[static_cast<std::size_t>(band)].slot(index)) {
        std::int32_t pair[2];
        std::memcpy(pair, slot, sizeof pair);
        word = pair[0];
        next = pair[1];
        return;
      }
    }
    Get_Chain_Node(n, word, next);
  }

 private:
  using Band_View = paged::ReadView<kPairShift, kPairMask, 8>;
  template <std::size_t... B>
  static std::array<Band_View, chain::kBands> bandViews(std::index_sequence<B...>) {
    return {Band_View(Stores.chainBands[B])...};
  }
  int last_;  // nodes above it read as never written
  int highest_[chain::kBands];
  std::array<Band_View, chain::kBands> bands_;
  [[no_unique_address]] paged::View_Stamp stamp_;
};

}  // namespace yv
