#pragma once
// The symbol definition text: lines of a code letter and two integers that
// say how a symbol is drawn, read back into the definition words of the
// symbol file image, and the buffer the words are gathered in before they
// are stored for one symbol.
#include <vector>

struct Symbol_Definition_Buffer_Record {
  std::vector<int> words;  // the words gathered for the symbol being defined
  int previousWord = -9999;
  bool polygon = false;  // inside a filled polygon ("P" to "E")
  // The size line's value, the default of the editor's size question.
  bool sizeGiven = false;
  double sizeDefault = 0.0;
  bool overflowShown = false;  // the "no more room" message shown for this definition
};
extern Symbol_Definition_Buffer_Record Symbol_Definition_Buffer;

// Reads SYMDEF.TXT (file flag 0) or YVSYMDEF.TXT (file flag 1) into the
// buffer for symbol `symbolIndex`; the origin, connection point and width
// of its "X", "Y" and "W" lines (-9999 when the text has none).
void Read_Symbol_Definition_Text(int& failed, int& originX, int& originY, int& connectionX,
                                 int& connectionY, int& width, int symbolIndex, int fileFlag);
// One definition word (x low, y high) into the buffer unless it repeats the
// previous word or is the move of its drawn twin.
void Add_Definition_Word(int x, int y, int& previousWord);
// The buffer's words (and a terminating 0) stored as the definition of
// symbol `symbolIndex` of the symbol file image; failed 1 when the
// definition area is full.
void Store_Symbol_Definition(int symbolIndex, int& failed);

namespace yv {
// Words one symbol's definition may gather.
inline constexpr int kDefinitionBufferWords = 64000;
// Appends a word as it is (prompt words are never suppressed); false, and
// the message once, when the buffer is full.
bool keepDefinitionWord(int word);
}  // namespace yv
