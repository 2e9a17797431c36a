// The definition words of one symbol: gathered word by word, then stored in
// the definition area of the symbol file image.
#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"

YV_ENGINE_RECORD(Symbol_Definition_Buffer_Record, Symbol_Definition_Buffer);

namespace {
constexpr int kMoveOffset = 6400;
constexpr int kLastAreaWord = 63999;
constexpr int kNoRoomMessage = 183, kAreaFullMessage = 207;
constexpr char kNoRoomWhat[] = "Symbol File Size";
}  // namespace

// Once the buffer holds kDefinitionBufferWords words, further ones are dropped and false comes
// back; overflowShown stays set, so it must be cleared before another definition can show the
// message.
bool yv::keepDefinitionWord(int word) {
  auto& b = Symbol_Definition_Buffer;
  if (static_cast<int>(b.words.size()) < yv::kDefinitionBufferWords) {
    b.words.push_back(word);
    return true;
  }
  // One message per definition: every word beyond would repeat it.
  if (!b.overflowShown) Show_Message_Text(kNoRoomMessage, kNoRoomWhat, sizeof kNoRoomWhat - 1);
  b.overflowShown = true;
  return false;
}

void Add_Definition_Word(int x, int y, int& previousWord) {
  const int word = yv::packHalves(x, y);
  if (word == previousWord) return;
  // A move carries kMoveOffset in x. One to the point just stored adds nothing: after (50, 70),
  // the move (6450, 70) is dropped.
  if (x > kMoveOffset && yv::packHalves(x - kMoveOffset, y) == previousWord) return;
  previousWord = word;
  yv::keepDefinitionWord(word);
}

void Store_Symbol_Definition(int symbolIndex, int& failed) {
  failed = 0;
  auto& words = Symbol_Definition_Buffer.words;
  // An empty buffer or an index outside 1 to kSymbols leaves the image untouched with failed still
  // 0, so 0 does not prove that anything was stored.
  if (words.empty() || symbolIndex < 1 || symbolIndex > yv::symfile::kSymbols) return;
  auto& image = Symbol_File_Image;
  const int length = static_cast<int>(words.size()) + 1;  // the terminating 0 included
  const int directory = image.definitions[symbolIndex - 1];
  const int oldFirst = yv::lowHalf(directory), oldLast = yv::highHalf(directory);
  int first = 0;
  // The old range is overwritten in place when the new words and their 0 fit; otherwise they go to
  // the end of the area.
  if (directory != 0 && oldFirst >= 1 && oldLast - oldFirst + 1 >= length) {
    first = oldFirst;
  } else {
    if (image.count + length > kLastAreaWord) {
      Show_Message(kAreaFullMessage);
      failed = 1;
      return;
    }
    // count is the number of the next free word, counted from 1. With count 200 and three words,
    // length is 4: words 200 to 202 are filled, 203 gets the 0 and count becomes 204.
    first = image.count;
    image.count += length;
  }
  const int last = first + length - 1;
  int& prompt = image.prompts[symbolIndex - 1];
  for (int k = 0; k < length - 1; ++k) {
    const int word = words[static_cast<std::size_t>(k)];
    image.definitions[first - 1 + k] = word;
    if (prompt == 0 && yv::lowHalf(word) == yv::symfile::kPromptMarker) prompt = first + k;
  }
  image.definitions[last - 1] = 0;
  image.definitions[symbolIndex - 1] = yv::packHalves(first, last);
}
