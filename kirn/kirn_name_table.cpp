// The name table of the grid chooser: rows of 8-character cells whose words
// are closed up across each row.
#include <algorithm>
#include <string>
#include <vector>

#include "kirn/kirn_input_builtins.h"

namespace {
constexpr std::size_t kCell = 8;
constexpr std::size_t kLineWidth = 80;

// The cell with every run of blanks before a non-blank cut to one blank
// and its trailing blanks dropped.
std::string closedUp(const std::string& cell) {
  std::string out;
  bool blanks = false;
  for (char c : cell.substr(0, std::min(cell.size(), kCell))) {
    if (c == ' ') {
      blanks = true;
      continue;
    }
    if (blanks) out.push_back(' ');
    blanks = false;
    out.push_back(c);
  }
  return out;
}
}  // namespace

void Kirn_Format_Name_Rows(std::vector<std::string>& cells, int columns, int rows) {
  if (columns < 1 || rows < 1) return;
  const std::size_t c = static_cast<std::size_t>(columns);
  for (std::size_t r = 0; r < static_cast<std::size_t>(rows); ++r) {
    if ((r + 1) * c > cells.size()) return;
    std::string line;
    for (std::size_t j = 0; j < c; ++j) {
      if (j > 0) line.push_back(' ');
      line += closedUp(cells[r * c + j]);
    }
    line.resize(kLineWidth, ' ');
    for (std::size_t j = 0; j < c; ++j) cells[r * c + j] = line.substr(j * kCell, kCell);
  }
}
