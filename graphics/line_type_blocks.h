#pragma once
// The entries of a line style's "#" block (a number and two texts each),
// kept beside the line-type table by line-type number. The line-type record
// itself holds no pointer to them: records are copied into drawings and
// merged between tables, and a pointer there would point into another
// table or into freed memory.
#include <string>
#include <vector>

struct Line_Type_Block_Entry {
  int number = 0;
  std::string first, second;  // up to 80 characters each
  bool operator==(const Line_Type_Block_Entry&) const = default;
};

namespace yv {
inline constexpr int kBlockTextChars = 80;
// Attaches the entries to line type n (an empty list removes them).
void setLineTypeBlock(int n, std::vector<Line_Type_Block_Entry> entries);
// The entries of line type n; empty when it has none.
const std::vector<Line_Type_Block_Entry>& lineTypeBlock(int n);
void clearLineTypeBlocks();
}  // namespace yv
