#pragma once
// Point_Exists for a loop over many points that only reads the drawing: the
// limits and the header of the first chain band are taken once, instead of
// at every point. The drawing must not change while the view is used. The
// head nodes of the points' chains lie in the first band: the view reads
// them with the point's use. A member of the read views
// (database/read_views.h).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/paged_store.h"
#include "database/store_views.h"
#include "database/records.h"

namespace yv {

class Point_Exists_View {
 public:
  Point_Exists_View()
      : lastRead_(std::min({Numbering.capacity[kPointClass], Chains.nextNode, chain::kLastNode,
                            chain::kBandSize - 1, Chains.bandHighest[0]})),
        firstBand_(Stores.chainBands[0]),
        stamp_(paged::View_Stamp::now()) {}

  // 0 when point n is in use, 1 when not, as Point_Exists answers.
  int operator()(int n) const {
    stamp_.check(kName);
    if (n >= 1 && n <= lastRead_) {
      if (const unsigned char* slot = firstBand_.slot(n)) {
        std::int32_t word;
        std::memcpy(&word, slot, sizeof word);
        return word < 0 ? 1 : 0;
      }
    }
    return Point_Exists(n);
  }
  // Whether point n is in use (Point_Exists 0) and, when it is, the head
  // node of its chain (word and next node, as Get_Chain_Node gives them).
  bool inUse(int n, int& word, int& next) const {
    stamp_.check(kName);
    if (n >= 1 && n <= lastRead_) {
      if (const unsigned char* slot = firstBand_.slot(n)) {
        std::int32_t pair[2];
        std::memcpy(pair, slot, sizeof pair);
        word = pair[0];
        next = pair[1];
        return word >= 0;
      }
    }
    if (Point_Exists(n) != 0) return false;
    Get_Chain_Node(n, word, next);
    return true;
  }
  // The head nodes read from the same page of the first band as point n's,
  // for a loop whose points lie near each other; empty when n's is read
  // otherwise.
  paged::Page_Window<8> window(int n) const {
    stamp_.check(kName);
    return firstBand_.window(n, 1, lastRead_, 0);
  }

 private:
  static constexpr const char* kName = "Point_Exists_View";
  // Points up to here are within the capacity and their head nodes are read
  // from the first band's pages.
  int lastRead_;
  paged::ReadView<kPairShift, kPairMask, 8> firstBand_;
  [[no_unique_address]] paged::View_Stamp stamp_;
};

}  // namespace yv
