// The table file of the bill of materials: two "(12i6)" header records
// (column count and widths, the second numbers), the header line of titles
// and the rows, each "(A)".
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "base/units.h"
#include "commands/bill_of_materials.h"
#include "console/option_lists.h"
#include "console/text_utils.h"
#include "database/utilities.h"

namespace {

namespace bom = yv::bom;

// A first column that holds integers is aligned to the right edge of the
// longest of them; rows whose first cell is not an integer stay as they are.
void rightAlignFirstColumn(std::vector<std::string>& rows, int count, const Bom_Column& first) {
  const int span = std::min(first.width, bom::kFieldChars);
  std::vector<int> lengths(static_cast<std::size_t>(count), -1);  // -1: does not read
  int longest = -1;
  for (int r = 0; r < count; ++r) {
    // The cell padded to the field's 20 characters: what follows its used
    // part is blank, as the trimmed text read under "(I12)" or "(I20)" is.
    std::string cell = rows[r].substr(0, static_cast<std::size_t>(span));
    const int used = Len_Trim(cell);
    cell.resize(bom::kFieldChars, ' ');
    int value = 0, status = 0;
    Text_Read_Formatted(cell, used < 13 ? "(I12)" : "(I20)", {value}, status);
    if (status != 0) continue;
    lengths[r] = used;
    longest = std::max(longest, used);
  }
  if (longest < 0) return;
  for (int r = 0; r < count; ++r) {
    if (lengths[r] < 0) continue;
    const std::string text = rows[r].substr(0, static_cast<std::size_t>(lengths[r]));
    Copy_Chars_Padded(rows[r], 1, first.width, "", 1, 0);
    Copy_Chars_Padded(rows[r], longest - lengths[r] + 1, longest, text, 1, lengths[r]);
  }
}

}  // namespace

void Write_Bom_Table(int unit, const std::vector<Bom_Column>& columns,
                     std::vector<std::string>& rows, int count, int& status) {
  int failed = 0;
  auto check = [&](int s) {
    if (s != 0) failed = 1;
  };
  const int k = static_cast<int>(columns.size());
  std::vector<int> widths, seconds;
  for (const Bom_Column& c : columns) {
    widths.push_back(c.width);
    seconds.push_back(c.second);
  }
  int s = 0;
  Unit_Write_Formatted(unit, "(12i6)", {k, std::span<const int>(widths)}, s);
  check(s);
  Unit_Write_Formatted(unit, "(12i6)", {std::span<const int>(seconds)}, s);
  check(s);
  std::string header(bom::kLineChars, ' ');
  for (const Bom_Column& c : columns)
    Copy_Chars_Padded(header, c.start, c.start + c.width - 1, c.title, 1, bom::kTitleChars);
  if (k > 0) rightAlignFirstColumn(rows, count, columns.front());
  Unit_Write_Formatted(unit, "(A)", {header}, s);
  check(s);
  if (k > 0 && std::abs(columns.front().code) == 1)
    Sort_Strings(std::span<std::string>(rows), count, bom::kLineChars, 1);
  for (int r = 0; r < count; ++r) {
    Unit_Write_Formatted(unit, "(A)", {rows[r]}, s);
    check(s);
  }
  status = failed;
}
