/*
 * Keeps the change dialog's switches consistent and works out values for a changed symbol. A press
 * flips one switch, and only a switch that ends up on clears the entries it excludes.
 */
#include "symbols/symbol_change_entries.h"

using namespace yv::symbol_change;

namespace {

void clearRange(Change_Entries& on, int first, int last, int keep) {
  for (int k = first; k <= last; ++k)
    if (k != keep) on[k] = false;
}

void clearGroup(Change_Entries& on, int e) {
  if (e == kFileOrRename) return clearRange(on, 1, kEntries, e);
  // The range stops at entry 21, so the group entry, 22, survives.
  if (e == kUnpack || e == kCopies) return clearRange(on, 1, kMapBackward, e);
  if (e == kModel) {
    clearRange(on, kFont, kStyle2, e);
    return clearRange(on, kUnpack, kMapBackward, e);
  }
  if (e == kMapForward || e == kMapBackward) {
    on[e == kMapForward ? kMapBackward : kMapForward] = false;
    on[kFileOrRename] = false;
    return clearRange(on, kUnpack, kCopies, e);
  }
  if (e == kFont || (e >= kPen && e <= kStyle2)) {
    on[kFileOrRename] = on[kUnpack] = on[kCopies] = false;
    if (e == kHeight) on[kScaledHeight] = false;
    if (e == kScaledHeight) on[kHeight] = false;
  }
}

}  // namespace

void Press_Change_Entry(Change_Entries& on, int e) {
  if (e < 1 || e > kEntries) return;
  on[e] = (e == kMapForward || e == kMapBackward) ? true : !on[e];
  if (on[e]) clearGroup(on, e);
}

bool Any_Change_Entry(const Change_Entries& on) {
  for (int k = 1; k < kEntries; ++k)
    if (on[k]) return true;
  return false;
}

// Expects j from 0 to 8: 3 gives 3 - 0 + 1 = 4, and 4 gives 3 - 1 + 1 = 3.
int Mirrored_Justification(int j) {
  if (j % 3 == 2) return j;
  return 3 * (j / 3) - j % 3 + 1;
}

// Ratio 1 with height 2 becoming 4 gives 0.5. A new height of 0 would divide by zero, so the ratio
// then stays.
double Width_Ratio_Keeping_Width(double ratio, double oldHeight, double newHeight) {
  if (newHeight == 0.0) return ratio;
  return ratio * oldHeight / newHeight;
}

double Changed_Height(double oldHeight, double newHeight) {
  return newHeight < 1e-20 ? oldHeight : newHeight;
}
