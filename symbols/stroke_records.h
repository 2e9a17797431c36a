#pragma once
// Records written to the open symbol definition file.
#include <array>
#include <vector>

// Writes one record of `words` four-byte words to the open symbol
// definition file.
void Write_Stroke_Record(int words, const int* data);

namespace yv {
// The stroke records of six words written so far (kept while the symbol
// definition file is not built).
std::vector<std::array<int, 6>>& writtenStrokeRecords();
}  // namespace yv
