// The index half of a packed attribute word renumbered through the index
// translation table (work array 6) that the drawing writer and the move and
// copy passes fill with the symbols' new numbers.
#include "attributes/nga_copy.h"
#include "database/utilities.h"
#include "database/work_arrays.h"

namespace {
constexpr int kFirstIndexedClass = 9, kLastIndexedClass = 17;
constexpr int kFirstFixedIndex = 30000;  // indexes from here on are not numbers
}  // namespace

void Remap_Attribute_Index(int& styleWord, int cls) {
  if (cls < kFirstIndexedClass || cls > kLastIndexedClass) return;
  int low = 0, high = 0;
  Split_Halves_Unsigned(styleWord, low, high);
  if (high < 1) {
    high = 0;
  } else if (high < kFirstFixedIndex) {
    // A negative entry names the number the entry stands for (a duplicate
    // kept under another number, an entity not handled yet).
    const int entry = Get_Work_Int_6(high);
    high = entry < 0 ? -entry : entry;
  }
  Join_Halves_2(styleWord, low, high);
}
