#pragma once
// The system colour files (file type 45): the eight colours one a record,
// written "(i6)" and read list-directed.
#include <string>

namespace yv::system_colours {
inline constexpr int kFileType = 45;
inline constexpr int kWriteUnit = 4, kReadUnit = 1;
// The eight words from the open unit. False, the words as they were, when
// a record is missing, is not a number, or holds a value no colour can
// have (a menu colour outside -1 to 63, a code outside 0 to 999999).
bool readColourWords(int unit, int* words);
// The eight words to the open unit; false when a write failed.
bool writeColourWords(int unit, const int* words);
}  // namespace yv::system_colours
