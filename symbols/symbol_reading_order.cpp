// Symbol strings in reading order: text lines from the top, and within a
// text line from the left.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/editor_pickup.h"

namespace {

struct Placement {
  double x = 0, y = 0, height = 0;
};

Placement placementOf(int n) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  return {r.dbl(yv::symbol::kPosition), r.dbl(yv::symbol::kPosition + 2),
          std::abs(r.dbl(yv::symbol::kHeight))};
}

bool sameLine(const Placement& a, const Placement& b) {
  return std::max(a.height, b.height) / 2.0 >= std::abs(a.y - b.y);
}

}  // namespace

int Same_Text_Line(int a, int b) { return sameLine(placementOf(a), placementOf(b)) ? 1 : 0; }

int Reading_Order_Compare(int a, int b) {
  const Placement pa = placementOf(a), pb = placementOf(b);
  if (sameLine(pa, pb)) return pa.x < pb.x ? -1 : pa.x > pb.x ? 1 : 0;
  return pa.y > pb.y ? -1 : pa.y < pb.y ? 1 : 0;
}

// Being on one text line does not carry over from one pair to the next, so
// the comparison is no strict order for a library sort; an insertion sort
// asks only pairs and keeps strings that compare equal in their order.
void Sort_Reading_Order(std::vector<int>& strings) {
  for (std::size_t i = 1; i < strings.size(); ++i) {
    const int n = strings[i];
    std::size_t j = i;
    while (j > 0 && Reading_Order_Compare(n, strings[j - 1]) < 0) {
      strings[j] = strings[j - 1];
      --j;
    }
    strings[j] = n;
  }
}
