#pragma once
// The shared integer work array: scratch rows that KIRN matrix opcodes and
// built-ins copy in and back, numbered from 1. Its capacity bounds what they
// may hand over; a caller checks a count with Int_Work_Array_Fits before it
// writes, so nothing is ever written past the end.
#include <vector>

namespace yv::work {
// Entries 1 .. kIntWorkCapacity (a quarter of a million integers: 65536
// rows of four).
inline constexpr int kIntWorkCapacity = 262144;
}  // namespace yv::work

struct Int_Work_Array_Record {
  std::vector<int> entries = std::vector<int>(yv::work::kIntWorkCapacity + 1, 0);  // [0] unused
  int& operator[](int i) { return entries[static_cast<std::size_t>(i)]; }
  int* first() { return entries.data() + 1; }  // entry 1, for the row routines
};
extern Int_Work_Array_Record Int_Work_Array;

// Whether entries 1 .. count lie within the array (a negative count never).
inline bool Int_Work_Array_Fits(long long count) {
  return count >= 0 && count <= yv::work::kIntWorkCapacity;
}
