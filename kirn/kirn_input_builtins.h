#pragma once
// The general built-ins of KIRN programs: the point and pick inputs that
// remember the last input, typed texts, program message numbers, the
// grid chooser's name table, a wait, today's date, a field splitter, a text
// scrambler and a bit test. Arguments by reference, results through them.
#include <string>
#include <string_view>
#include <vector>

// The last position and key of a point or pick built-in.
struct Kirn_Last_Input_Record {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  int key = 0;
};
extern Kirn_Last_Input_Record Kirn_Last_Input;

namespace yv::kirn {
// The key a pick reports when its input routine never set one.
inline constexpr int kKeyNotSet = -999;
// The key of an input cancelled by answering the hint.
inline constexpr int kHintAnswered = 4;
// A free position of the point input.
inline constexpr int kFreePosition = -9999;
// The widths of the prompt field and of the part the picks copy into it.
inline constexpr int kAnswerTextWidth = 256;
inline constexpr int kPickPromptWidth = 80;
// The prompt field the picks show as their hint: the first width
// characters of the prompt (up to a NUL), blank-padded.
void setAnswerText(std::string_view prompt, int width);
}  // namespace yv::kirn

// Point and pick inputs. n is the entity found (the caller's value, 0 or
// -9999 when none), key the input key: 1 and 2 positions given with the two
// keys, above 2 cancelled. Each records the position and key in
// Kirn_Last_Input and stops the rubber band (the curve pick leaves it).
//
// The standard point input with the prompt already in the prompt field: n
// the point taken, -9999 for a free position.
void Kirn_Get_Point(int& n, double& x, double& y, int& key);
// The snapping point input: a free position given with key 1 or 2 is
// stored as a new point, and n is its number.
void Kirn_Cursor_Point(std::string_view prompt, int& n, double& x, double& y, int& key);
// Asks again (message 136) until a line is hit or the input is cancelled.
void Kirn_Pick_Line(std::string_view prompt, int& n, int& key);
void Kirn_Pick_Circle(std::string_view prompt, int& n, int& key, double& x, double& y);
void Kirn_Pick_Plane(std::string_view prompt, int& n, int& key);
// Asks again while the key is 2.
void Kirn_Pick_Curve(std::string_view prompt, int& n, int& key);
// category: the symbol filter (1-7, 64 link symbols; others taken as 3).
void Kirn_Pick_Symbol(std::string_view prompt, int& n, double& x, double& y, int& key,
                      int category);
void Kirn_Pick_Dimension(std::string_view prompt, int& n, int& key);
// An entity of the kinds of the 7-bit mask (1 point, 2 line, 4 circle, 8
// curve, 16 plane, 32 symbol, 64 dimension): ref its entity reference,
// unchanged when the input was cancelled. Key 2 searches points only.
void Kirn_Pick_Entity(std::string_view prompt, int mask, int& ref, int& key);

// x, y of the last input; flag 0 when its key was 1, -1 when it was 2, 1
// otherwise (cancelled).
void Kirn_Last_Position(double& x, double& y, int& flag);
// Program message m is catalogue message 20000 + m; 20001 outside 1..5000.
int Kirn_Message_Number(int m);
// The integer on top of the stack, popped.
int Kirn_Pop_Int();
// The typed-text prompt of a program, on the stack: pops the result
// variable's cell and the default text's string number; the top then holds
// the prompt (a string number, or a program message number when
// fromMessage is not 0) and receives 1 answered, 0 an error; the answer
// becomes a new string whose number goes to the result variable. mode is
// the answer routine's status word (-77 keeps a blank answer as typed).
void Kirn_Ask_Text(int mode, int fromMessage);
// The grid chooser itself is Kirn_Choose_Name (kirn/name_chooser.h).
// Rewrites each row of the table (columns cells of 8 characters) so that
// its words, runs of blanks inside a cell cut to one and one blank between
// cells, follow each other across the row's cells.
void Kirn_Format_Name_Rows(std::vector<std::string>& cells, int columns, int rows);
// Shows "Wait" on the message line and pauses briefly.
void Kirn_Wait();
void Kirn_Today(int& day, int& month, int& year);
// The next field of a separated line: a length above 0 starts the line,
// 0 or less goes on with the kept one; quotes group, a doubled quote inside
// them is one quote. found 0 when the line is used up.
void Kirn_Next_Field(std::string_view line, int lineLength, std::string& field, int& fieldLength,
                     char separator, int& found);
// Scrambles the first textLength characters of text in place with the key
// (direction 1 encodes, any other decodes; a blank or empty key is the
// installation's default key). Commas stay where they are, and decoding
// gives back exactly what encoding was given. status 0, or 1 when the
// default key cannot be read (the text unchanged).
void Kirn_Scramble_Text(std::string_view key, int keyLength, std::string& text, int textLength,
                        int direction, int& status);
// 1 when a and b have a set bit in common, else 0.
int Bit_Test(int a, int b);
