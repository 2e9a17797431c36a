#pragma once
// The engine's reader of text files line by line.
#include <string>

// Opens the named file for reading (closing an open one); status 0 open, 1 not.
void Open_Read_File(const char* name, int& status);
// The next line into the field of the given length, blank-padded; end 1 when
// the file ended before the line began.
void Read_File_Line(char* field, int& status, int& end, int length);
// Closes the line-reading file if open.
void Close_Read_File();

namespace yv {
// What the line reader was last asked (the reader itself is not built yet).
struct ReadFileLog {
  std::string name;
  int lineLength = 0;
};
ReadFileLog& readFileLog();
}  // namespace yv
