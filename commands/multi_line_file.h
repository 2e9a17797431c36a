#pragma once
// The multi-line dialog of Add Lines (mode 3), the defining dialogue and
// the definition file MULTILIN.MLN.

namespace yv::multi_line_file {
inline constexpr int kUnit = 4;
inline constexpr int kFileKind = 25;  // ".MLN"
// Read_Multi_Line_File's status for a file that opened but does not read.
inline constexpr int kNotRead = 2;
// The dialog's items: define and write, read and draw, the join box.
inline constexpr int kFirstItem = 23, kDefineItem = 23, kUseItem = 24, kJoinItem = 25;
}  // namespace yv::multi_line_file

// The dialog before each multi-line chain: define and write, or read and
// draw; status 0 when a definition is ready to draw with, above 0 when the
// user ended (cancel).
void Multi_Line_Dialog(int& status);
// status 0 when the file was read, non-zero when it cannot be opened or
// does not read (the definition in memory then stays as it was).
void Read_Multi_Line_File(int& status);
