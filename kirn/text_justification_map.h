#pragma once
// The text justification codes of programs (-1 to 7) as the symbol records
// keep them: entry j + 1 holds the record's code for program code j.
namespace yv::kirn {
inline constexpr int kFirstJustification = -1, kLastJustification = 7;
inline constexpr int Kirn_Justification_Map[kLastJustification - kFirstJustification + 1] = {
    0, 2, 1, 3, 5, 4, 6, 8, 7};
inline bool justificationKnown(int j) {
  return j >= kFirstJustification && j <= kLastJustification;
}
inline int mappedJustification(int j) { return Kirn_Justification_Map[j - kFirstJustification]; }
}  // namespace yv::kirn
