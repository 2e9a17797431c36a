#pragma once
// Text files to and from texts of the drawing: TEXTIN.TXT read line by line
// into texts one below the other, and selected texts written to TEXTOUT.TXT
// in reading order. The commands themselves are in
// commands/options_menu_commands.h.
#include <functional>
#include <string>
#include <string_view>

namespace yv::text_files {
inline constexpr int kUnit = 1;
inline constexpr int kTextKind = 5;  // .TXT
inline constexpr const char* kInputName = "TEXTIN.TXT";
inline constexpr const char* kOutputName = "TEXTOUT.TXT";
inline constexpr int kLineChars = 128;  // longer lines are cut
inline constexpr int kReadingMessage = 1027, kSpacingQuestion = 1218, kFirstLinePrompt = 453,
                     kReadError = 96, kCannotOpen = 99, kOutputFileMessage = 987,
                     kSelectMessage = 1224, kWriteError = 100;
inline constexpr double kSpacingFactor = 1.5;   // of the text height, the first default
inline constexpr double kSpacingRange = 10.0;   // the spacing's upper bound, in heights
inline constexpr double kPickDistance = -1.01;  // lower bound: a negative answer picks points
}  // namespace yv::text_files

// The line spacing of the text file reader, kept through the run (0: not
// asked yet, the text height decides the first default).
struct Text_File_Spacing_Record {
  double spacing = 0.0;
};
extern Text_File_Spacing_Record Text_File_Spacing;

// The next line of a text file into a field of 128 characters (blank
// padded, longer lines cut): 0 read, -1 the end of the file (the field then
// holds a last line that had no line feed, or stays blank), 1 an error.
using Text_Line_Source = std::function<int(std::string& field)>;

// Adds each line the source gives (trailing blanks and carriage returns
// cut, an empty line one blank) as a text at (x, y, z), y going down by
// `spacing` after each. A read error shows message 96 with `name` and ends
// the reading; what was added stays. Gives the number of texts added.
int Place_Text_Lines(const Text_Line_Source& next, std::string_view name, double x, double y,
                     double z, double spacing);
// The same for the text file open on `unit`, read from its start.
int Place_Text_File_Lines(int unit, std::string_view name, double x, double y, double z,
                          double spacing);
