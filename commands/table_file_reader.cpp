#include "commands/table_file_reader.h"

#include <span>
#include <string>

#include "base/units.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "database/edit_permission.h"

namespace {

using namespace yv::table_file;

constexpr int kReadErrorMessage = 96, kEndsEarlyMessage = 4057, kNoRowsMessage = 4058,
              kLimitsMessage = 4059;
constexpr int kEndOfFile = -1;

// A transfer's status word as the layout's: the end of the file, or a
// record that does not read.
int layoutStatus(int transfer) { return transfer == kEndOfFile ? kEndsEarly : kUnreadable; }

// The count of columns comes first in its record and says how many widths
// follow, so it is read alone, then the record again with the widths.
int readWidths(int unit, Table_File_Layout& layout) {
  int status = 0, columns = 0;
  Unit_Read_List(unit, {columns}, status);
  if (status != 0) return layoutStatus(status);
  if (columns < 1 || columns > kMostColumns) return kRefused;
  Backspace_Unit(unit, status);
  if (status != 0) return kUnreadable;
  layout.columns = columns;
  Unit_Read_List(unit, {columns, std::span<int>(layout.widths, static_cast<std::size_t>(columns))},
                 status);
  if (status != 0) return layoutStatus(status);
  // Every width counts; a negative one would put later columns before
  // earlier ones.
  long total = 0;
  for (int i = 0; i < columns; ++i) {
    if (layout.widths[i] < 0) return kRefused;
    total += layout.widths[i];
  }
  if (total < 1 || total > kLineChars) return kRefused;
  layout.totalWidth = static_cast<int>(total);
  return kRead;
}

int readCodes(int unit, Table_File_Layout& layout) {
  int status = 0;
  Unit_Read_List(unit, {std::span<int>(layout.codes, static_cast<std::size_t>(layout.columns))},
                 status);
  return status == 0 ? kRead : layoutStatus(status);
}

int readNumberRecords(int unit, Table_File_Layout& layout) {
  layout = Table_File_Layout{};
  const int widths = readWidths(unit, layout);
  return widths != kRead ? widths : readCodes(unit, layout);
}

// Counts the lines up to the end of the file.
int countRows(int unit, int& rows) {
  std::string line(kLineChars, ' ');
  rows = 0;
  for (;;) {
    int status = 0;
    Unit_Read_Line(unit, line, status);
    if (status == kEndOfFile) return kRead;
    if (status != 0) return kUnreadable;
    ++rows;
  }
}

bool sameLayout(const Table_File_Layout& a, const Table_File_Layout& b) {
  if (a.columns != b.columns || a.totalWidth != b.totalWidth) return false;
  for (int i = 0; i < a.columns; ++i)
    if (a.widths[i] != b.widths[i] || a.codes[i] != b.codes[i]) return false;
  return true;
}

// Reads, counts, and reads the number records again from the start, so
// that the unit is left at the first row.
int readLayout(int unit, Table_File_Layout& layout) {
  const int first = readNumberRecords(unit, layout);
  if (first != kRead) return first;
  int rows = 0;
  if (countRows(unit, rows) != kRead) return kUnreadable;
  if (rows == 0) return kNoRows;
  int status = 0;
  Rewind_Unit(unit, status);
  if (status != 0) return kUnreadable;
  Table_File_Layout again;
  // A file changed meanwhile does not read as the table counted.
  if (readNumberRecords(unit, again) != kRead || !sameLayout(layout, again)) return kUnreadable;
  layout.rows = rows;
  return kRead;
}

void tell(int status, std::string_view fileName) {
  const int length = static_cast<int>(fileName.size());
  switch (status) {
    case kEndsEarly: Prompt_Message_Text(kEndsEarlyMessage, fileName, length); break;
    case kNoRows: Prompt_Message_Text(kNoRowsMessage, fileName, length); break;
    case kRefused:
      Prompt_Message_Text(kReadErrorMessage, fileName, length);
      Window_Message(kLimitsMessage);
      break;
    default: Prompt_Message_Text(kReadErrorMessage, fileName, length); break;
  }
}

}  // namespace

void Read_Table_File_Layout(int unit, std::string_view fileName, Table_File_Layout& layout,
                            int& status) {
  status = readLayout(unit, layout);
  if (status != kRead) {
    layout = Table_File_Layout{};
    tell(status, fileName);
  }
}

void Read_Table_Row(int unit, std::string& line, int& status) {
  line.assign(kLineChars, ' ');
  Unit_Read_Line(unit, line, status);
  if (status != 0) return;
  // A line of a file written with carriage returns ends with one: a blank.
  int used = 0;
  Len_Trim(line, kLineChars, used);
}

std::string_view Table_Cell(std::string_view line, const Table_File_Layout& layout, int column) {
  std::size_t first = 0;
  for (int i = 0; i < column; ++i) first += static_cast<std::size_t>(layout.widths[i]);
  if (first >= line.size()) return {};
  return line.substr(first, static_cast<std::size_t>(layout.widths[column]));
}

std::string_view Table_Cell_Text(std::string_view cell) {
  const int length = static_cast<int>(cell.size());
  if (length == 0 || cell.find_first_not_of(' ') == std::string_view::npos) return {};
  int first = 0;
  First_Nonblank(cell, length, first);
  const int last = Len_Trim(cell, length);
  if (first < 1 || last < first) return {};
  return cell.substr(static_cast<std::size_t>(first - 1),
                     static_cast<std::size_t>(last - first + 1));
}
