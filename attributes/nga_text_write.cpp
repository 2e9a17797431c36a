// Writing an attribute of an entity from a text: the numeric test, the
// record of the chain that receives it and the undo record of the change.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/text_buffers.h"
#include "database/journal.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/text_store.h"

namespace {

constexpr int kNumericDigits = 15;
// The text reference holds lengths of 9 bits.
constexpr int kLongestText = 511;
constexpr int kLastAttribute = yv::nga::kNumericCode - 1;
constexpr int kTextJournalCode = 807;
constexpr int kTextJournalHead = 4;  // kind, attribute, old length, new length

// A text of 1 to 15 characters whose non-blank characters are all digits
// and whose value is not 0 is a number. A value no word holds stays a text.
bool numericValue(const std::string& text, int& value) {
  if (text.empty() || text.size() > kNumericDigits) return false;
  long long v = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    v = v * 10 + (c - '0');
    if (v > 2147483647LL) return false;
  }
  if (v == 0) return false;
  value = static_cast<int>(v);
  return true;
}

// 807: the old text directly followed by the new one, 4 characters a word,
// blank-padded, at least one word; word 4 is the length the caller gave.
void journalTextChange(int kind, int number, int attr, const std::string& before, int givenLength,
                       const std::string& after) {
  if (Journal_Suspended() != 0) return;
  const std::string both = before + after;
  const int words = std::max(1, (static_cast<int>(both.size()) + 3) / 4);
  Journal.pending[1] = kind;
  Journal.pending[2] = attr;
  Journal.pending[3] = static_cast<int>(before.size());
  Journal.pending[4] = givenLength;
  for (int w = 0; w < words; ++w) {
    std::uint32_t word = 0;
    for (int c = 0; c < 4; ++c) {
      const std::size_t at = static_cast<std::size_t>(4 * w + c);
      const unsigned char ch = static_cast<unsigned char>(at < both.size() ? both[at] : ' ');
      word |= static_cast<std::uint32_t>(ch) << (8 * c);
    }
    Journal.pending[kTextJournalHead + 1 + w] = static_cast<std::int32_t>(word);
  }
  Journal.pendingCount = kTextJournalHead + words;
  Journal_Record(kTextJournalCode, number);
}

}  // namespace

void Put_NGA(int kind, int number, int attr, const std::string& text, int length) {
  // Code 0 means "no attribute" and codes from 10000 on are numbers: an
  // attribute number outside 1 to 9999 would damage the chain.
  const int head = Nga_Head_Record(kind, number);
  if (head == 0 || attr < 1 || attr > kLastAttribute) return;
  const int used = std::clamp(length, 0, kLongestText);
  // The new text is copied before the old one is fetched through the text
  // work buffer.
  const std::string given = yv::fixedField(text, static_cast<std::size_t>(used));
  int value = 0;
  const bool numeric = numericValue(given, value);
  const int wanted = numeric ? attr + yv::nga::kNumericCode : attr;
  const int other = numeric ? attr : attr + yv::nga::kNumericCode;
  const int longest = yv::longestSoundChain();
  int record = head, next = 0;
  std::string before;
  for (int steps = 0;; ++steps) {
    // A damaged chain that runs in a circle: nothing is stored.
    if (steps >= longest) return;
    int c = 0, v = 0;
    Get_Nga_Record(record, c, v, next);
    if (next == 0) {
      // Absent: emptying it is nothing to do; a value makes this terminator
      // the attribute's record, with a new terminator after it.
      if (used == 0) return;
      int failed = 0;
      Take_Nga_Record(next, failed);
      if (failed != 0) return;
      break;
    }
    if (c == wanted || c == other) {
      before = yv::recordValueText(c, v);
      break;
    }
    record = next;
  }
  if (!numeric && used > 0) {
    Text_Buffers.text.set(given);
    int page = 0, offset = 0;
    Store_Text(used, page, offset);
    Pack_Text_Ref(value, used, page, offset);
  }
  Put_Nga_Record(record, wanted, value, next);
  journalTextChange(kind, number, attr, before, used, numeric ? std::to_string(value) : given);
}
