#pragma once
// Records written to the open symbol definition file.
#include <array>
#include <vector>

// Keeps one stroke record of six four-byte words for the compound-symbol
// file; records of another length are refused.
void Write_Stroke_Record(int words, const int* data);

namespace yv {
// The stroke records of six words kept so far.
std::vector<std::array<int, 6>>& writtenStrokeRecords();
// Writes the kept records to the compound-symbol file and forgets them.
void flushStrokeRecords();
}  // namespace yv
