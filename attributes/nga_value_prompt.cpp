// The value typed for an attribute: the previous value offered (a whole
// number with an increment added), and the answers that build on it.
#include <charconv>
#include <string>
#include <system_error>

#include "attributes/attribute_display.h"
#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/typed_input.h"
#include "database/entity_picking.h"
#include "database/symbol_text.h"

namespace {

using yv::attach::kValueChars;

constexpr int kIncrementPrompt = 933, kValuePrompt = 4120;
constexpr std::size_t kKeptChars = 254, kCountedChars = 20;
constexpr int kEverySymbol = 7, kSearchMode = 1;
constexpr int kLastPickKey = 2;  // a key above it ends a pick
constexpr char kCancelKey = '!';
constexpr int kAsTyped = 0;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(yv::trimmedRight(text.substr(first)));
}

// The whole number the text spells over its whole length (a sign allowed).
bool wholeNumber(const std::string& text, long long& value) {
  if (text.empty() || text.size() > kCountedChars) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && first != last;
}

// previous + the increment asked for; false when the question was
// cancelled. A sum beyond the range of whole numbers leaves the previous
// value as it is.
bool offerIncrement(std::string& offered) {
  long long value = 0;
  if (!wholeNumber(offered, value)) return true;
  int increment = 0, status = 0;
  Ask_Int(kIncrementPrompt, Attach_NGA_State.increment, increment, 0, 0, status);
  if (status != 0) return false;
  Attach_NGA_State.increment = increment;
  long long sum = 0;
  if (!__builtin_add_overflow(value, static_cast<long long>(increment), &sum))
    offered = std::to_string(sum);
  return true;
}

// The text of a symbol or text the user picks; false when the pick ended.
bool pickedSymbolText(std::string& text) {
  int found = 0, status = kSearchMode, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(found, x, y, z, status, confirmed, kEverySymbol);
  if (status > kLastPickKey || found <= 0) return false;
  text = trimmed(yv::symbolText(found));
  return true;
}

}  // namespace

void Ask_NGA_Value(int& length, int& numbering, int& cancel) {
  cancel = 0;
  const std::size_t most = length > 0 && length < kValueChars
                               ? static_cast<std::size_t>(length)
                               : static_cast<std::size_t>(kValueChars);
  std::string offered = trimmed(Attach_NGA_State.previous);
  if (offered.size() > kKeptChars) offered.resize(kKeptChars);
  if (numbering == 0 && !offerIncrement(offered)) {
    cancel = 1;
    return;
  }
  std::string field(kValueChars, ' ');
  int status = 0;
  Prompt_Read_Answer(yv::messageUsed(kValuePrompt), offered, kCancelKey, field, kValueChars,
                     kAsTyped, status);
  if (status != 0) {
    cancel = 1;
    return;
  }
  const std::string answer = trimmed(field);
  std::string value;
  if (answer == "@") {
    if (!pickedSymbolText(value)) {
      cancel = 1;
      return;
    }
  } else if (!answer.empty() && answer.front() == '&') {
    value = offered + answer.substr(1);
  } else {
    // A blank answer takes the value offered; "//" came back empty.
    value = answer;
  }
  value = trimmed(value);
  if (value.size() > most) value.resize(most);
  Attach_NGA_State.previous = value;
  length = static_cast<int>(value.size());
}
