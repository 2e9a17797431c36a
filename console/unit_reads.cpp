/*
 * Lets callers work on a numbered unit without knowing which of two file kinds it holds, and loads
 * a symbol's attributes from unit 12. The rewind and close calls choose their branch by whether
 * the unit has a word-record handle. The attribute loader alternates a header read with a text
 * read, both through the same word reader, and turns words into text with the unpacker before
 * attaching them. Its end flag stops the loop.
 */
#include "console/unit_reads.h"

#include <algorithm>
#include <vector>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "base/word_records.h"

namespace {
using namespace yv::unit_reads;
}  // namespace

void Rewind_Any_Unit(int unit) {
  const int handle = Unit_Word_Record_Handle(unit);
  if (handle != 0)
    sqRewind(handle);
  else
    Rewind_Unit(unit);
}

void Close_Any_Unit(int unit, int deleteFlag) {
  const int handle = Unit_Word_Record_Handle(unit);
  if (handle != 0) {
    sqClose(handle, deleteFlag);
    // Clearing the handle sends later calls for this unit number down the ordinary file branch
    // instead of to a closed handle.
    Set_Unit_Word_Record_Handle(unit, 0);
  } else if (deleteFlag != 0) {
    Close_And_Delete_Unit(unit);
  } else {
    Close_Unit(unit);
  }
}

void Read_Unit_Words(int n, std::int32_t* words, int& end) {
  end = 0;
  if (n <= 0) return;
  int bytes = 0, status = 0;
  Unit_Read_Record(kRecordUnit, words, n * 4, bytes, status);
  if (status != 0) {
    end = 1;
    return;
  }
  // An ordinary file may hold -999, -999 as data, so only a handle makes the pair an end mark. The
  // test n >= 2 keeps words[1] inside the caller's array.
  if (Unit_Word_Record_Handle(kRecordUnit) != 0 && n >= 2 && words[0] == kEndMarker &&
      words[1] == kEndMarker)
    end = 1;
}

void Read_Unit_Chars(int n, std::string& text, int& end) {
  const int count = std::max(n, 0);
  const int nWords = (count + 3) / 4;
  std::vector<std::int32_t> words(static_cast<std::size_t>(std::max(nWords, 1)), 0);
  Read_Unit_Words(nWords, words.data(), end);
  // This precedes the end test, so an empty text comes back as n blanks even when nothing was
  // read, while a sized one keeps its old content.
  if (text.empty()) text.assign(static_cast<std::size_t>(count), ' ');
  if (end != 0) return;
  std::string chars;
  Words_To_Chars(nWords, chars, words.data());
  // Whole words can bring up to three surplus characters: n = 5 reads two words, unpacks 8
  // characters and keeps 5.
  chars.resize(static_cast<std::size_t>(count));
  yv::assignPadded(text, chars);
}

void Chars_To_Words(int n, std::string_view text, std::int32_t* words) {
  for (int i = 0; i < n; ++i) {
    std::uint32_t w = 0;
    for (int b = 0; b < 4; ++b) {
      const std::size_t at = static_cast<std::size_t>(i * 4 + b);
      const unsigned char c = at < text.size() ? static_cast<unsigned char>(text[at]) : ' ';
      // The first character goes into the lowest byte by shifting, whatever the machine's byte
      // order: "AB" and two blanks become 0x20204241.
      w |= static_cast<std::uint32_t>(c) << (8 * b);
    }
    words[i] = static_cast<std::int32_t>(w);
  }
}

void Words_To_Chars(int n, std::string& text, const std::int32_t* words) {
  if (text.size() < static_cast<std::size_t>(n * 4))
    text.resize(static_cast<std::size_t>(n * 4), ' ');
  for (int i = 0; i < n; ++i) {
    const std::uint32_t w = static_cast<std::uint32_t>(words[i]);
    for (int b = 0; b < 4; ++b) {
      text[static_cast<std::size_t>(i * 4 + b)] =
          w == 0 ? ' ' : static_cast<char>((w >> (8 * b)) & 0xFF);
    }
  }
}

void Read_NGA_Records(int symbol) {
  for (;;) {
    std::int32_t header[kAttributeHeaderWords] = {0, 0, 0};
    int end = 0;
    Read_Unit_Words(kAttributeHeaderWords, header, end);
    if (end != 0) break;
    const int code = header[1];
    const int length = header[2];
    // A length that no record of 80 characters can have is a damaged file:
    // nothing further of it is attached.
    if (length < 0 || length > kAttributeChars) break;
    // Rounds up to whole words, so 10 characters take 3 words and the limit of 80 just fills the
    // 20-word array. Length 0 has no text read at all.
    const int nWords = (length + 3) / 4;
    std::int32_t words[kAttributeChars / 4] = {};
    if (nWords > 0) {
      Read_Unit_Words(nWords, words, end);
      if (end != 0) break;
    }
    std::string text(kAttributeChars, ' ');
    Words_To_Chars(nWords, text, words);
    Put_NGA(kSymbolKind, symbol, code, text, length);
  }
  Close_Any_Unit(kRecordUnit, 0);
}
