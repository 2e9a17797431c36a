#include <algorithm>
#include <cstdint>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "base/pending.h"
#include "console/text_buffers.h"
#include "database/journal.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/text_store.h"

// Pending (the rest of the attribute store is not built). The values are
// kept where the attribute store keeps them: in the entity's chain of
// attribute records, a numeric text as a number under code + 10000, any
// other text as a text reference.
namespace {

constexpr int kNumericDigits = 15;

// A text of 1 to 15 characters whose non-blank characters are all digits
// and whose value is not 0 is a number.
bool numericValue(const std::string& text, int& value) {
  if (text.empty() || text.size() > kNumericDigits) return false;
  long long v = 0;
  bool digit = false;
  for (char c : text) {
    if (c == ' ') continue;
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    digit = true;
    v = v * 10 + (c - '0');
    if (v > 2147483647LL) return false;  // a value no word holds stays a text
  }
  if (!digit || v == 0) return false;
  value = static_cast<int>(v);
  return true;
}

constexpr int kTextJournalCode = 807;
constexpr int kTextJournalHead = 4;  // kind, attribute, old length, new length

// The value a record holds, as text: a number in decimal, a text from the
// text store (empty for an emptied value).
std::string recordText(int code, int value) {
  if (code >= yv::nga::kNumericCode) return std::to_string(value);
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(value, length, page, offset);
  if (value == 0 || length <= 0) return {};
  Get_Stored_Text(length, page, offset);
  return std::string(Text_Buffers.text.chars, static_cast<std::size_t>(length));
}

// 807: the old text directly followed by the new one (a number in its
// plain decimal form), 4 characters a word, blank-padded, at least one word.
void journalTextChange(int kind, int n, int code, const std::string& before, int givenLength,
                       const std::string& after) {
  if (Journal_Suspended() != 0) return;
  const std::string both = before + after;
  const int words = std::max(1, (static_cast<int>(both.size()) + 3) / 4);
  if (kTextJournalHead + words > yv::journal::kMaxWords) return;
  Journal.pending[1] = kind;
  Journal.pending[2] = code;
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
  Journal_Record(kTextJournalCode, n);
}

}  // namespace

void Put_NGA(int code, int n, int kind, const std::string& text, int& status) {
  YV_PENDING();
  status = 0;
  const int head = Nga_Head_Record(kind, n);
  if (head == 0 || code < 1 || code >= yv::nga::kNumericCode) {
    status = 1;
    return;
  }
  int value = 0;
  const bool numeric = numericValue(text, value);
  const int wanted = numeric ? code + yv::nga::kNumericCode : code;
  const int other = numeric ? code : code + yv::nga::kNumericCode;
  int record = head, keepNext = 0;
  std::string before;
  for (int steps = 0;; ++steps) {
    if (steps > yv::nga::kLastRecord) {
      // A damaged chain that runs in a circle: nothing is stored.
      status = 1;
      return;
    }
    int c = 0, v = 0, next = 0;
    Get_Nga_Record(record, c, v, next);
    if (next == 0) {
      // Not there yet: this terminator takes the attribute and a fresh
      // record becomes the chain's end.
      if (text.empty()) return;
      int failed = 0;
      Take_Nga_Record(keepNext, failed);
      if (failed != 0) {
        status = 1;
        return;
      }
      break;
    }
    if (c == wanted || c == other) {
      keepNext = next;
      before = recordText(c, v);
      break;
    }
    record = next;
  }
  if (!numeric) {
    value = 0;
    if (!text.empty()) {
      Text_Buffers.text.set(text);
      int page = 0, offset = 0;
      const int length = static_cast<int>(text.size());
      Store_Text(length, page, offset);
      Pack_Text_Ref(value, length, page, offset);
    }
  }
  Put_Nga_Record(record, wanted, value, keepNext);
  journalTextChange(kind, n, code, before, static_cast<int>(text.size()),
                    numeric ? std::to_string(value) : text);
}

namespace yv {
std::vector<Attribute_Value> attributeValues(int kind, int n) {
  std::vector<Attribute_Value> out;
  // A sound chain holds each record code once: a code met again means the
  // chain is damaged (it runs in a circle), and the list ends there.
  std::set<int> seen;
  for (int record = Nga_Head_Record(kind, n); record != 0;) {
    int c = 0, v = 0, next = 0;
    Get_Nga_Record(record, c, v, next);
    if (next == 0 || !seen.insert(c).second) break;
    const int code = c >= nga::kNumericCode ? c - nga::kNumericCode : c;
    out.push_back({code, recordText(c, v)});
    record = next;
  }
  return out;
}

std::string attributeText(int code, int n, int kind) {
  const int head = Nga_Head_Record(kind, n);
  // A damaged chain that runs in a circle ends after as many records as the
  // store holds.
  for (int record = head, steps = 0; record != 0 && steps <= nga::kLastRecord; ++steps) {
    int c = 0, v = 0, next = 0;
    Get_Nga_Record(record, c, v, next);
    if (next == 0) break;
    if (c == code + nga::kNumericCode) return std::to_string(v);
    if (c == code) {
      int length = 0, page = 0, offset = 0;
      Unpack_Text_Ref(v, length, page, offset);
      if (length <= 0) return {};
      Get_Stored_Text(length, page, offset);
      return std::string(Text_Buffers.text.chars, static_cast<std::size_t>(length));
    }
    record = next;
  }
  return {};
}
}  // namespace yv
