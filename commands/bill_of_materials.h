#pragma once
// The bill of materials: the columns of its control file (BOMCONT.YVA), the
// rows built from the attributes of selected entities, and the table file
// (BOMTABLE.TXT) written from them.
#include <optional>
#include <string>
#include <vector>

namespace yv::bom {
inline constexpr int kUnit = 1;
inline constexpr int kLineChars = 120;  // one row, and the header line
inline constexpr int kMaxRows = 200;
inline constexpr int kTitleChars = 40;
inline constexpr int kFieldChars = 20;  // the "(F20.0)" field of a numeric cell
inline constexpr int kCounterDecimals = -1;
inline constexpr int kMostDecimals = 6;
}  // namespace yv::bom

// One column of the table as the control file defines it.
struct Bom_Column {
  std::string title = std::string(yv::bom::kTitleChars, ' ');
  int width = 0;
  int second = 0;    // copied into the second header record only
  int code = 0;      // attribute code; negative: a key column for |code|
  int decimals = 0;  // 0-6 summed number, -1 counter, below -1 text
  double factor = 1.0;
  int start = 1;       // first character position in the row (1-based)
  std::string format;  // "(F20.d)" of a numeric column
  bool numeric() const { return decimals >= 0; }
  bool counter() const { return decimals == yv::bom::kCounterDecimals; }
  bool key() const { return code < 0; }
};

// How reading the control file ended.
enum class Bom_Columns_End {
  EndOfFile,      // the file ended between two columns
  Unreadable,     // a title or a number did not read
  Short,          // the file ended inside a column's definition
  WidthBelowOne,  // a column's width was 0 or negative
  TooWide,        // the next column did not fit in the row
};

// Reads column definitions from the open unit until the file ends, a record
// does not read or a column does not fit; the column being read when that
// happens is not used. Factors below 1e-20 in magnitude become 1.0,
// decimals above 6 count as 6.
void Read_Bom_Columns(int unit, std::vector<Bom_Column>& columns, Bom_Columns_End& end);

// The attributes of entity n of class cls (2 lines to 6 planes) placed into
// a new 120-character line: every column whose |code| is the attribute's
// code takes its text (measure tokens replaced by the measured value), cut
// to the column's width.
void Bom_Entity_Line(int cls, int n, const std::vector<Bom_Column>& columns, std::string& line);

// Replaces a measure token of the entity's class ("#LINL", "#CIRA", ...,
// an optional factor from the sixth character on) by the measured value;
// any other text is left as it is.
void Bom_Measure_Token(int cls, int n, std::string& text);

// Compares characters start to end (1-based) of the line with the same
// characters of rows 1 to count; gives the first equal row. When none is
// equal and there is room (fewer than the rows held), a new blank row is
// made: count is raised by one and its number given; with no room, row 0.
void Find_Table_Row(const std::string& line, std::vector<std::string>& rows, int& count, int start,
                    int end, int& row);

// The rows of the table while they are built. A numeric cell shows its sum
// rounded to the column's decimals and cut to its width; the exact sum is
// kept beside it, so that rounding does not build up over merged lines
// (ten lengths of 1.4 with 0 decimals total 14, not 10). A sum is empty
// while its cell holds text that does not read as a number.
struct Bom_Table {
  std::vector<std::string> rows =
      std::vector<std::string>(yv::bom::kMaxRows, std::string(yv::bom::kLineChars, ' '));
  int count = 0;
  std::vector<std::vector<std::optional<double>>> sums;  // per row, per column
};

// Enters a line into the table: the row with the same keys (every key
// column equal) or a new row, its counters and sums raised, its other
// columns taken from the line. A line that needs a new row when the table
// is full is dropped.
void Enter_Bom_Line(const std::string& line, const std::vector<Bom_Column>& columns,
                    Bom_Table& table);

// Writes the table to the open unit: the column count and widths, the
// second numbers, the header line and the rows (a first column of integers
// right-aligned; sorted when column 1's code is 1 or -1). Status 0 when
// every record was written.
void Write_Bom_Table(int unit, const std::vector<Bom_Column>& columns,
                     std::vector<std::string>& rows, int count, int& status);

// Every selected line, curve, circle, symbol and plane with attributes that
// fill a column, entered into the table. The current text settings stay as
// they were.
void Collect_Bom_Rows(const std::vector<Bom_Column>& columns, Bom_Table& table);
