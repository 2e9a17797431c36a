#pragma once
// The string pool of a program slot: strings numbered from 0 in the order
// they were put, each kept with its NUL, never removed while the slot lives.
#include <string>

namespace yv::kirn {
// The longest string with its NUL.
inline constexpr int kStringLimit = 512;
// A slot's pool holds at most this many strings and character cells of 16:
// a program that keeps making texts faults instead of eating the memory.
inline constexpr int kPoolStringLimit = 1048576;
inline constexpr int kPoolCellLimit = 1048576;
}  // namespace yv::kirn

// Texts the string opcodes work in: the string fetched last (512 characters,
// blanks after its NUL) and the two texts that string comparisons fill.
struct Kirn_Texts_Record {
  std::string stringBuffer;
  std::string workText;
  std::string workText2;
};
extern Kirn_Texts_Record Kirn_Texts;

// Appends the text up to its first NUL to the current slot's pool and gives
// its number. A text without NUL is cut to 510 characters when character 511
// is blank (else to 511; a short text counts as blank-padded) and gets a NUL
// put after it. -1 when the slot has no pool or the pool is full; during a
// run a full pool is a fault that ends the run.
int Kirn_Put_String(std::string& text);
// The string with its NUL (at most bufferLength characters, the last a NUL)
// and its stored length, at least 1; a number naming no string gives the
// empty text of length 1.
void Kirn_Get_String(int number, std::string& buffer, int bufferLength, int& length);
// The string into Kirn_Texts.stringBuffer, 512 characters.
void Kirn_Fetch_String(int number);
// The leading blanks of a 512-character text (512 when all are blank); puts
// a NUL into its last character.
void Kirn_Leading_Blanks(std::string& text, int& count);
// Kirn_Put_String for a string-constant line of the program file.
int Kirn_Put_String_Constant(std::string& line);
