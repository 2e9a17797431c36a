#pragma once
// Text files of KIRN programs: a table of 199 files with one line buffer
// each, and entry 0, an internal line with no file behind it. A program
// builds an output line piece by piece and writes it, or reads the next line
// and takes fields from it, always on the current file.
#include <cstdio>
#include <string>
#include <string_view>

namespace yv::kirn_files {
inline constexpr int kEntries = 200;    // entries 0..199
inline constexpr int kLineChars = 511;  // the most a line buffer holds
}  // namespace yv::kirn_files

struct Kirn_File_Entry {
  std::FILE* handle = nullptr;  // none: the entry is free
  std::string line;             // at most 511 characters
  int position = 0;             // index of the next character to read
  int length = 0;               // length of the line held
};

// The table, the current file and the switches belong to whichever program
// runs; they survive from one run to the next except that the loader closes
// every file when a run ends.
struct Kirn_Files_Record {
  Kirn_File_Entry table[yv::kirn_files::kEntries];
  int currentFile = 0;  // entry the appends, writes and reads use
  int rawRead = 0;      // text fields read without quote and escape handling
  int outputMode = 0;   // a line written to entry 0: 0 message line, 1 trace window, 2 both
  // Left by the line read of opcode 99 for the next text field read (98):
  // that read is raw, and an empty field gives this status.
  int rawRequest = 0;
  int lineStatus = 0;
};
extern Kirn_Files_Record Kirn_Files;

// Opens the named file (mode 0 reads, 1 writes: creates or empties, 2
// appends) in the free entry with the highest number: 1 and the entry's
// number, else 0 with fileNumber untouched (no free entry, the file cannot be
// opened, a folder or a device, another mode).
int kirn_fopen(std::string_view name, int mode, int& fileNumber);
// Closes file n and frees its entry; nothing for n outside 0..199.
void Kirn_Close_File(int n);
// Closes files 1..199 (every run's end).
void Kirn_Close_All_Files();
// Entry n becomes the current file, entry 0 when n is outside 0..199 or
// names no open file.
void Kirn_Select_File(int n);

// Reads the current file's next line (at most 511 characters: a longer one
// is split, the next read gives the rest; the line end dropped): status 1,
// or 0 at the end of the file or on an entry without a file.
void Kirn_Next_Line(int& status);

// Appends to the current line (each cut where the line would pass 511
// characters): the integer as " %d" or in the width (widthFlag not 0); the
// real as " %f" (mode 0), in the width (mode 1) or in the width with the
// decimals (other modes); the text (up to a NUL) as it is or right-aligned
// in the width; one blank or width blanks.
void Kirn_Append_Int(int widthFlag, int width, int value);
void Kirn_Append_Real(int mode, int width, int decimals, double value);
void Kirn_Append_Text(std::string_view text, int widthFlag, int width);
void Kirn_Append_Blanks(int widthFlag, int width);
// fileNumber = the current file; writes its line and a line end (newline
// not 0) or a blank; for entry 0 the line goes into text instead. Then the
// line is empty.
void Kirn_Write_Line(int newline, std::string& text, int& fileNumber);

// Fields of the current line from its position, the position moved past
// what was taken. The numeric fields skip one comma first and take at most
// width columns; value is left as it was when status is 0.
void Kirn_Read_Int_Field(int width, int& value, int& status);
void Kirn_Read_Real_Field(int width, double& value, int& status);
// A text field of at most maximum characters: quoted ("...", with \n, \t
// and \x escapes) or the rest of the line; length 0 when there is none.
void Kirn_Read_Text_Field(std::string& text, int maximum, int& length);
// Advances the position by n characters, not beyond the end of the line.
void Kirn_Skip_Chars(int n);

// An integer or a real read from the text at the 0-based offset: status 1,
// else 0 with value 0.
void Kirn_Text_To_Int(std::string_view text, int offset, int& value, int& status);
void Kirn_Text_To_Real(std::string_view text, int offset, double& value, int& status);

void Kirn_Set_Raw_Read(int flag);
int Kirn_Get_Raw_Read();

// The scanners of the numeric fields over line from position within width
// columns: blanks, a sign, digits (and for reals a fraction and an
// exponent). On status 1 the value is stored and the position moved on.
void Kirn_Scan_Int(std::string_view line, int& position, int width, int& value, int& status);
void iscnrl(std::string_view line, int& position, int width, double& value, int& status);
