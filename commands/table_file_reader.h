#pragma once
// The table file BOMTABLE.TXT that Options > Table draws: the number of
// columns and their widths in characters, the columns' alignment codes
// (both list-directed, over as many lines as they need), then one line for
// each row of the table, column i holding the characters after the widths
// of the columns before it.
#include <string>
#include <string_view>

namespace yv::table_file {
inline constexpr int kUnit = 1;
inline constexpr int kFileKind = 5;  // a text file
inline constexpr char kFileName[] = "BOMTABLE.TXT";
inline constexpr int kMostColumns = 50;
inline constexpr int kLineChars = 256;  // a row's line, and the widest table

// Read_Table_File_Layout's status words.
inline constexpr int kRead = 0;
inline constexpr int kEndsEarly = 1;   // the file ends within the number records
inline constexpr int kUnreadable = 2;  // a record that does not read
inline constexpr int kRefused = 3;     // more columns, or wider, than a table holds
inline constexpr int kNoRows = 4;      // nothing after the number records
}  // namespace yv::table_file

struct Table_File_Layout {
  int columns = 0;
  int widths[yv::table_file::kMostColumns] = {};
  int codes[yv::table_file::kMostColumns] = {};
  int rows = 0;        // the lines after the number records
  int totalWidth = 0;  // the widths added up
};

// Reads the layout of the table file open on the unit and counts its rows,
// then leaves the unit at the first row. Any status but kRead has been
// shown to the user with the file's name (nothing else is done).
void Read_Table_File_Layout(int unit, std::string_view fileName, Table_File_Layout& layout,
                            int& status);
// The next row's line (kLineChars characters, blank-padded); status 0 read,
// -1 the end of the file, 1 a line that does not read.
void Read_Table_Row(int unit, std::string& line, int& status);
// The characters of column i (from 0) of a row's line.
std::string_view Table_Cell(std::string_view line, const Table_File_Layout& layout, int column);
// A cell without its leading and trailing blanks; empty when blank.
std::string_view Table_Cell_Text(std::string_view cell);
