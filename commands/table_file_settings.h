#pragma once
// What Options > Table keeps from one use to the next: how the table runs,
// whether it has grid lines, and how big it is (a row height and a text
// factor, or a box drawn by the user).

namespace yv::table_file {
inline constexpr int kHorizontal = 1, kVertical = 2;
// The first row at the top (horizontal) or at the left (vertical), or at the
// bottom or the right.
inline constexpr int kForwards = 1, kBackwards = 2;
// With no row height: the box holds the whole table, or the box is one row.
inline constexpr int kBoxHoldsTable = 1, kBoxIsOneRow = 0;
}  // namespace yv::table_file

struct Table_File_Settings_Record {
  int orientation = yv::table_file::kHorizontal;
  int direction = yv::table_file::kForwards;
  int gridLines = 1;
  int boxMode = yv::table_file::kBoxHoldsTable;
  double rowHeight = 5.0;   // drawing units before the base scale; 0 asks for a box
  double textFactor = 0.6;  // text height as a fraction of the row height
};
extern Table_File_Settings_Record Table_File_Settings;
