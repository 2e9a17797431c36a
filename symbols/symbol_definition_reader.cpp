// Reads a symbol definition text, line by line, into the definition words
// of the symbol being defined.
#include <algorithm>
#include <string>

#include "base/units.h"
#include "console/prompt_line.h"
#include "database/unit_files.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"

namespace {
constexpr int kReadUnit = 3, kTextKind = 5;
constexpr int kReadErrorMessage = 96;
constexpr char kReadName[] = "SYMDEF.TXT";
constexpr int kNone = -9999, kMoveOffset = 6400, kMarker = 32000;
constexpr int kPromptChars = 80;

// A letter that becomes words: a marker word (or none when `marker` is
// false) and then either the line's point or a word built from x.
struct Word_Letter {
  char letter;
  int markerX, markerY;  // markerX 0: no marker word
  int baseY;             // >= 0: the word (6400, baseY + x) instead of the point
};
constexpr Word_Letter kWordLetters[] = {
    {'D', 0, 0, -1},   {'R', kMarker, 32010, -1}, {'O', kMarker, 32020, -1},
    {'T', 0, 0, 6200}, {'L', 0, 0, 6220},         {'-', 0, 0, 6300},
};

struct Reading {
  int& failed;
  int &originX, &originY, &connectionX, &connectionY, &width;
  int symbolIndex;
  bool promptSeen = false;
  bool moveDue = false;  // after an arc point: move to it before the next line
  int moveX = 0, moveY = 0;
};

void add(int x, int y) { Add_Definition_Word(x, y, Symbol_Definition_Buffer.previousWord); }

// The text line after an "N" line, packed 4 characters a word, the first in
// the lowest byte.
bool readPrompt(Reading& r, int number, int length) {
  length = std::clamp(length, 0, kPromptChars);
  std::string text(kPromptChars, ' ');
  int status = 0;
  Unit_Read_Line(kReadUnit, text, status);
  if (status != 0) return false;
  if (!r.promptSeen) add(0, 0);
  r.promptSeen = true;
  yv::keepDefinitionWord(yv::packHalves(yv::symfile::kPromptMarker, number * 256 + length));
  const int words = (length - 1) / 4 + 1;
  for (int w = 0; w < words; ++w) {
    unsigned packed = 0;
    for (int c = 0; c < 4; ++c) {
      const std::size_t at = static_cast<std::size_t>(w * 4 + c);
      const unsigned char ch = at < text.size() ? static_cast<unsigned char>(text[at]) : ' ';
      packed |= static_cast<unsigned>(ch) << (8 * c);
    }
    yv::keepDefinitionWord(static_cast<int>(packed));
  }
  Symbol_File_Image.prompts[r.symbolIndex - 1] = 0;
  Symbol_File_Image.promptFlag = 1;
  return true;
}

// One line; false on a read error in the prompt text that follows an "N".
bool handleLine(Reading& r, char letter, int x, int y) {
  auto& b = Symbol_Definition_Buffer;
  if (letter != ' ' && r.moveDue) {
    r.moveDue = false;
    add(r.moveX + kMoveOffset, r.moveY);
  }
  for (const Word_Letter& w : kWordLetters) {
    if (w.letter != letter) continue;
    if (w.markerX != 0) add(w.markerX, w.markerY);
    if (w.baseY >= 0)
      add(kMoveOffset, w.baseY + x);
    else
      add(x, y);
    return true;
  }
  switch (letter) {
    case 'M': add(x + kMoveOffset, y); break;
    case ' ':
      add(x, y);
      if (!b.polygon) {
        b.previousWord = kNone;
        r.moveDue = true;
        r.moveX = x;
        r.moveY = y;
      }
      break;
    case 'C':
      b.previousWord = kNone;
      add(kMoveOffset, 2000);
      add(x, y);
      b.previousWord = kNone;
      break;
    case 'P':
      add(kMarker, y);
      b.polygon = true;
      break;
    case 'E':
      if (x == kMarker) {
        add(kMarker, kMarker);
        b.polygon = false;
      } else {
        add(x, y);
      }
      break;
    case 'S': add(kMoveOffset, 0); break;
    case 'X':
      r.originX = x;
      r.originY = y;
      r.connectionX = r.connectionY = kNone;
      break;
    case 'Y':
      r.connectionX = x;
      r.connectionY = y;
      break;
    case 'W': r.width = x; break;
    case 'H':
      b.sizeGiven = true;
      b.sizeDefault = (static_cast<double>(x) * 1000000.0 + y) / 100.0;
      break;
    case 'N': return readPrompt(r, x, y);
    default: break;  // "U", "F", "Z", "V" and any other letter carry nothing here
  }
  return true;
}
}  // namespace

void Read_Symbol_Definition_Text(int& failed, int& originX, int& originY, int& connectionX,
                                 int& connectionY, int& width, int symbolIndex, int fileFlag) {
  failed = 0;
  originX = originY = connectionX = connectionY = width = kNone;
  auto& b = Symbol_Definition_Buffer;
  b = Symbol_Definition_Buffer_Record{};
  if (symbolIndex < 1 || symbolIndex > yv::symfile::kSymbols) {
    failed = 1;
    return;
  }
  Symbol_File_Image.prompts[symbolIndex - 1] = 0;
  std::string name = fileFlag == 1 ? "YVSYMDEF.TXT" : kReadName;
  int result = 0;
  Open_Named_File(kReadUnit, name, -kTextKind, result);
  if (result != 0) {
    if (fileFlag != 1) failed = 1;
    return;
  }
  Reading r{failed, originX, originY, connectionX, connectionY, width, symbolIndex};
  for (;;) {
    std::string letter(1, ' ');
    int x = 0, y = 0, status = 0;
    Unit_Read_Formatted(kReadUnit, "(a1,2i6)", {letter, x, y}, status);
    if (status < 0) break;
    if (status != 0 || !handleLine(r, letter[0], x, y)) {
      Show_Message_Text(kReadErrorMessage, kReadName, sizeof kReadName - 1);
      failed = 1;
      break;
    }
  }
  if (failed == 0 && r.promptSeen) add(0, 0);
  Close_Unit(kReadUnit);
}
