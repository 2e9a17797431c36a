// The rows of the bill of materials: finding the row a line belongs to and
// merging the line into it (counters counted, numbers summed).
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/units.h"
#include "commands/bill_of_materials.h"
#include "console/conversions.h"
#include "database/utilities.h"

namespace {

namespace bom = yv::bom;

constexpr double kTinySum = 1e-20;

std::string_view cellOf(const std::string& row, const Bom_Column& c) {
  return std::string_view(row).substr(static_cast<std::size_t>(c.start - 1),
                                      static_cast<std::size_t>(c.width));
}

void putCell(std::string& row, const Bom_Column& c, const std::string& text) {
  Copy_Chars_Padded(row, c.start, c.start + c.width - 1, text, 1, static_cast<int>(text.size()));
}

// A cell's number read as "(F20.0)" from its first 20 characters (a blank
// cell reads as 0); false when it does not read.
bool readNumber(std::string_view cell, double& value) {
  int status = 0;
  value = 0.0;
  Text_Read_Formatted(cell.substr(0, bom::kFieldChars), "(F20.0)", {value}, status);
  return status == 0 && std::isfinite(value);
}

bool readCount(std::string_view cell, int& value) {
  value = 0;
  return yv::readInteger(cell, value);
}

// The sum as a cell shows it: blank when it is 0, a rounded integer with 0
// decimals, else the column's format, left-justified.
std::string sumText(double sum, const Bom_Column& c) {
  if (std::abs(sum) < kTinySum) return {};
  constexpr double kLargestRounded = 1e18;  // within a long long
  if (c.decimals == 0 && std::abs(sum) < kLargestRounded)
    return yv::formatI(std::llround(sum), bom::kFieldChars);
  std::string field(bom::kFieldChars, ' ');
  int status = 0;
  Text_Write_Formatted(field, c.format, {sum}, status);
  return field;
}

std::string leftJustified(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The number of the row that holds the line's keys in every key column, or
// 0 when none does.
int rowWithKeys(const std::string& line, const std::vector<Bom_Column>& columns,
                const std::vector<std::string>& rows, int count) {
  for (int r = 1; r <= count; ++r) {
    bool same = true;
    for (const Bom_Column& c : columns)
      if (c.key() && cellOf(rows[r - 1], c) != cellOf(line, c)) same = false;
    if (same) return r;
  }
  return 0;
}

// The merged counter cell: the old count plus one; the line's own cell when
// the old one does not read.
void mergeCounter(const std::string& old, std::string& merged, const Bom_Column& c) {
  int count = 0;
  if (readCount(cellOf(old, c), count) && count < std::numeric_limits<int>::max())
    putCell(merged, c, yv::intText(count + 1));
}

// The merged numeric cell from the row's exact sum. When the line's value
// does not read, or the row's cell did not, the line's own cell stays (and
// what it reads as is the sum from then on).
void mergeSum(std::optional<double>& sum, std::string& merged, const Bom_Column& c) {
  double value = 0.0;
  if (!readNumber(cellOf(merged, c), value)) {
    sum.reset();
    return;
  }
  if (!sum) {
    sum = value;
    return;
  }
  *sum += value * c.factor;
  putCell(merged, c, leftJustified(sumText(*sum, c)));
}

}  // namespace

void Find_Table_Row(const std::string& line, std::vector<std::string>& rows, int& count, int start,
                    int end, int& row) {
  const auto first = static_cast<std::size_t>(start - 1);
  const auto length = static_cast<std::size_t>(end - start + 1);
  const std::string_view wanted = std::string_view(line).substr(first, length);
  for (int r = 1; r <= count; ++r) {
    if (std::string_view(rows[r - 1]).substr(first, length) == wanted) {
      row = r;
      return;
    }
  }
  row = 0;
  if (count >= static_cast<int>(rows.size())) return;
  // A new row starts blank, so that nothing of an earlier use is summed.
  ++count;
  rows[count - 1].assign(bom::kLineChars, ' ');
  row = count;
}

void Enter_Bom_Line(const std::string& line, const std::vector<Bom_Column>& columns,
                    Bom_Table& table) {
  std::vector<std::string>& rows = table.rows;
  int& count = table.count;
  const int countBefore = count;
  int keys = 0;
  const Bom_Column* onlyKey = nullptr;
  for (const Bom_Column& c : columns)
    if (c.key()) {
      ++keys;
      onlyKey = &c;
    }
  int row = 0;
  if (keys == 1) {
    Find_Table_Row(line, rows, count, onlyKey->start, onlyKey->start + onlyKey->width - 1, row);
  } else {
    row = keys > 1 ? rowWithKeys(line, columns, rows, count) : 0;
    if (row == 0 && count < static_cast<int>(rows.size())) {
      ++count;
      rows[count - 1].assign(bom::kLineChars, ' ');
      row = count;
    }
  }
  if (row == 0) return;  // the table is full
  if (table.sums.size() < static_cast<std::size_t>(count)) table.sums.resize(count);
  std::vector<std::optional<double>>& sums = table.sums[row - 1];
  // A new row's sums start from 0, as its blank cells read.
  if (count > countBefore) sums.assign(columns.size(), 0.0);
  sums.resize(columns.size(), 0.0);
  std::string merged = line;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const Bom_Column& c = columns[k];
    if (c.counter()) mergeCounter(rows[row - 1], merged, c);
    if (c.numeric()) mergeSum(sums[k], merged, c);
  }
  rows[row - 1] = merged;
}
