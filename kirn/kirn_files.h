#pragma once
// Files of KIRN programs: a table of 199 files with one line buffer each.

// Opens a file (mode 0 read shared, 1 write, 2 append) in the free slot with
// the highest number below 200; slot 0 when it cannot be opened.
void kirn_fopen(const char* name, int length, int mode, int& slot);
// The next item of the current file's line: a word, or a double-quoted text
// with backslash escapes; count 0 at the end of the line.
void kirn_read_item(char* buffer, int maximum, int& count);
// Appends the text to the current file's line buffer, right-aligned in the
// width when the width is above 0.
void kirn_format_text(const char* text, int length, int width);
// Writes the line buffer followed by a line feed (flag set) or a blank and
// empties it; for file number 0 the buffer is copied into the text instead.
void kirn_write_text(char* text, int& fileNumber, int lineFeed);
// A decimal integer or a double read at the 0-based offset; found 1, or 0 and
// value 0.
void kirn_read_int(const char* text, int offset, int& value, int& found);
void kirn_read_real(const char* text, int offset, double& value, int& found);

// Closes program files 1..199 (every run's end).
void Kirn_Close_All_Files();
// Text fields are read without quote and escape handling while set.
void Kirn_Set_Raw_Read(int flag);
int Kirn_Get_Raw_Read();
