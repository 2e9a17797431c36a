#pragma once
// The numbering of a drawing the import writes to its store: per class the
// new, consecutive number of each record that is written (0 for one that is
// not), left in the work arrays, with the new end points of each line and
// the old number of each new symbol. While the renumber-hidden flag is on,
// hidden entities and the points only they use are not written.
#include <cstdint>
#include <vector>

namespace yv::renumber {
// The line point table has a row for each line of a drawing up to this many
// lines; a larger drawing's lines are tested without it.
inline constexpr int kLinePointRows = 165250;
inline constexpr int kRowWords = 3;
}  // namespace yv::renumber

// Row n (words 3n .. 3n+2): the second and third words the new point
// numbers of line n, lower first (0, 0 when the line is not written).
struct Renumber_Line_Point_Table {
  std::vector<std::int32_t> words;
};
extern Renumber_Line_Point_Table Renumber_Line_Points;

void Renumber_Entities();

namespace yv::renumber {
// The new end points of line n from the table (0, 0 when it holds none).
void linePointRow(int n, int& low, int& high);
}  // namespace yv::renumber
