#pragma once
// The engine's reader of text files line by line (KIRN program texts).

// Opens the named file for reading (closing an open one); status 0 open, 1 not.
void Open_Read_File(const char* name, int& status);
// The next line into the field of the given length: carriage returns are
// skipped, characters beyond the field dropped, the rest blank. Status 1 (the
// field untouched) when no file is open; end 1 when the file ended before the
// line began.
void Read_File_Line(char* field, int& status, int& end, int length);
// Closes the line-reading file if open.
void Close_Read_File();
