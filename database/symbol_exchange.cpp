#include "database/symbol_exchange.h"

#include <cstdlib>

#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/symbol_record.h"

using namespace yv;

namespace {

constexpr int kTieBand = 1600000;

bool inRange(int n) {
  int first = 0, last = 0;
  Kind_Number_Range(kSymbolClass, first, last);
  return n >= 1 && n >= first && n <= last;
}

// The tie points of symbol n's record (a bitmap keeps its picture there).
int tiePoints(const Symbol_Record& r, int* points) {
  if (std::abs(r.w[symbol::kCode]) == symbol::kBitmapCode) return 0;
  int count = 0;
  if (r.w[symbol::kTie1] != 0) points[count++] = std::abs(r.w[symbol::kTie1]) % kTieBand;
  if (r.w[symbol::kTie2] > 0) points[count++] = r.w[symbol::kTie2] % kTieBand;
  return count;
}

// The points of symbol n stop naming it; registered again after the swap
// they name the number that now holds each record.
void letGoOfPoints(int n, const Symbol_Record& r) {
  int points[2] = {0, 0};
  const int count = tiePoints(r, points);
  if (count == 0) return;
  // The references go for good, not only counted as a selection's do.
  const int marking = Chains.pointMarking;
  Chains.pointMarking = 0;
  Remove_Point_Refs(count, points, kSymbolWordBase + n);
  Chains.pointMarking = marking;
}

}  // namespace

void Exchange_Symbols(int a, int b) {
  if (a == b || !inRange(a) || !inRange(b)) return;
  Load_Symbol(a);
  const Symbol_Record first = Current.symbol.rec;
  Load_Symbol(b);
  const Symbol_Record second = Current.symbol.rec;
  letGoOfPoints(a, first);
  letGoOfPoints(b, second);
  Current.symbol.rec = first;
  Put_Symbol(b);
  Current.symbol.rec = second;
  Put_Symbol(a);
  Swap_NGA_Chains(kSymbolClass, a, b);
  if (first.w[symbol::kCode] != 0) Register_Symbol_Points(b);
  if (second.w[symbol::kCode] != 0) Register_Symbol_Points(a);
}

void Exchange_Symbols_J(int a, int b) {
  if (a == b || !inRange(a) || !inRange(b)) return;
  Exchange_Symbols(a, b);
  if (Journal_Suspended() != 0) return;
  Journal.pending[1] = b;
  Journal.pendingCount = 1;
  Journal_Record(kSymbolClass * journal::kClassFactor + journal::kExchanged, a);
}
