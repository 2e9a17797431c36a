// The arguments of the MTEXT formatting codes: "\X" followed by a value
// that runs to ";", and the stacked fractions "\S...;".
#include <charconv>
#include <climits>

#include "exchange/text_code_context.h"
#include "exchange/text_codes.h"

namespace {

constexpr std::size_t kMaxArgument = 127;
constexpr char kStackEscape = 27;

std::size_t boundOf(const std::string& text, int end) {
  return end < 0 || static_cast<std::size_t>(end) > text.size() ? text.size()
                                                                : static_cast<std::size_t>(end);
}

}  // namespace

void rdwg_skip_code(const std::string& text, int& position, int end, std::string& argument) {
  // A brace ends the argument but stays, so that its group still opens or
  // closes; only the ";" is passed over.
  argument.clear();
  const std::size_t bound = boundOf(text, end);
  std::size_t i = static_cast<std::size_t>(position < 0 ? 0 : position) + 2;
  for (; i < bound; ++i) {
    const char c = text[i];
    if (c == ';') {
      ++i;
      break;
    }
    if (c == '{' || c == '}') break;
    if (argument.size() < kMaxArgument) argument += c;
  }
  position = static_cast<int>(i < bound ? i : bound);
}

int rdwg_read_number_code(const std::string& text, int& position, int end) {
  std::string argument;
  rdwg_skip_code(text, position, end, argument);
  long value = 0;
  const char* first = argument.data();
  if (!argument.empty() && *first == '+') ++first;
  const auto [ptr, error] = std::from_chars(first, argument.data() + argument.size(), value);
  if (error == std::errc::result_out_of_range) return INT_MAX;
  if (error != std::errc{} || ptr == first) return 0;
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

void rdwg_copy_stack(const std::string& text, int& position, std::string& output, int& outPosition,
                     int end) {
  const std::size_t bound = boundOf(text, end);
  output += kStackEscape;
  output += "\\S";
  output += static_cast<char>('0' + Rdwg_Format_State.current.stackAlign);
  output += ':';
  std::size_t i = static_cast<std::size_t>(position < 0 ? 0 : position) + 2;
  bool closed = false;
  for (; i < bound && !closed; ++i) {
    const char c = text[i];
    if (c == '{' || c == '}') break;  // the group's brace is not the fraction's
    if (c == '^' && i + 1 < bound && text[i + 1] == ' ' && yv::text_codes::readingDxf()) {
      output += '^';
      ++i;
      continue;
    }
    output += c == '#' ? '/' : c;
    closed = c == ';';
  }
  // The fraction always ends with its ";", so that it stays one code.
  if (!closed) output += ';';
  position = static_cast<int>(i);
  outPosition = static_cast<int>(output.size());
}
