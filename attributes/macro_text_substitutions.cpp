// The texts of "%WRITESYM" lines: typed whole by the user, the value of an
// expression, or a text with typed parts ("#?", "#<prompt>") and values
// ("#[expression]") put in.
#include <algorithm>
#include <string>
#include <string_view>

#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_run_state.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "symbols/text_input.h"

namespace yv::macro {

namespace {

constexpr int kTextQuestion = 1245, kExpressionQuestion = 1249;
// A typed part of a text counts up to 80 characters; text after a value
// stays only when it begins within the first 80 columns.
constexpr std::size_t kTypedPartChars = 80, kKeptAfterValue = 80;
constexpr std::size_t kTextChars = yv::macro::kLineChars;
// What an answer of "!" (or a closed question) gives: the command ends.
constexpr std::string_view kCancelAnswer = "!";

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A line the user types after the message (the prompt after it in
// brackets when there is one), at most `limit` characters, "@@" turned into
// line breaks. The text's minimum length no longer applies.
Keyword_Outcome typedLine(int message, std::string_view prompt, std::size_t limit,
                          std::string& typed) {
  Open_Message_Window();
  if (blank(prompt)) {
    Show_Message(message);
  } else {
    const std::string shown = "( " + usedText(prompt) + " )";
    Show_Message_Text(message, shown, static_cast<int>(shown.size()));
  }
  std::string answer;
  int rc = 0;
  Read_Input_Line(answer, rc, 0, "", 0, ' ');
  const std::string used = usedText(answer);
  if (rc != 0 || used == kCancelAnswer) return Keyword_Outcome::cancelled;
  typed = used.substr(0, std::min(used.size(), limit));
  int length = 0;
  Convert_Line_Breaks(typed, static_cast<int>(typed.size()), length);
  typed.resize(static_cast<std::size_t>(length));
  Macro_Run_State.text.minimumChars = 0;
  return Keyword_Outcome::done;
}

// The value of an expression as a short real text; an expression that
// fails (it has said why) gives 0.
std::string expressionValue(std::string_view expression) {
  double v = 0.0;
  int status = 0;
  Evaluate_Value_Text(expression, static_cast<int>(expression.size()), v, status);
  return valueText(Value_Text::real, status == 0 ? v : 0.0);
}

// "#?", "#[...]" and "#<...>" replaced from the left; the search goes on
// after what was put in, so a typed "#?" stays as typed.
Keyword_Outcome substituteParts(std::string& t) {
  std::size_t from = 0;
  for (;;) {
    const std::size_t hash = t.find('#', from);
    if (hash == std::string::npos || hash + 1 >= t.size()) return Keyword_Outcome::done;
    std::string part;
    std::size_t replaced = 2;
    const char kind = t[hash + 1];
    if (kind == '?') {
      if (typedLine(kTextQuestion, "", kTypedPartChars, part) != Keyword_Outcome::done)
        return Keyword_Outcome::cancelled;
    } else if (kind == '[') {
      const std::size_t close = t.find(']', hash + 2);
      const std::size_t end = close == std::string::npos ? t.size() : close;
      part = expressionValue(std::string_view(t).substr(hash + 2, end - hash - 2));
      // Without "]", or when what follows it begins too far on, nothing
      // follows the value.
      replaced = close == std::string::npos || close + 1 >= kKeptAfterValue ? t.size() - hash
                                                                            : close + 1 - hash;
    } else if (kind == '<') {
      const std::size_t close = t.find('>', hash + 2);
      const std::string_view prompt = close == std::string::npos
                                          ? std::string_view{}
                                          : std::string_view(t).substr(hash + 2, close - hash - 2);
      if (typedLine(kTextQuestion, prompt, kTypedPartChars, part) != Keyword_Outcome::done)
        return Keyword_Outcome::cancelled;
      if (close != std::string::npos) replaced = close + 1 - hash;
    } else {
      return Keyword_Outcome::done;
    }
    t.replace(hash, replaced, part);
    if (t.size() > kTextChars) t.resize(kTextChars);
    from = std::min(hash + part.size(), t.size());
  }
}

bool beginsWith(std::string_view t, std::string_view start) { return t.substr(0, 2) == start; }

}  // namespace

Keyword_Outcome substituteText(std::string_view text, std::string& result) {
  const std::string_view t = text.substr(0, std::min(text.size(), kTextChars));
  const bool typedWhole = (blank(t) && Macro_Run_State.text.minimumChars == 0) ||
                          beginsWith(t, "##") || beginsWith(t, "#?") || beginsWith(t, "#!");
  if (typedWhole) {
    const std::string_view prompt = t.size() > 2 ? t.substr(2) : std::string_view{};
    return typedLine(kTextQuestion, prompt, kTextChars, result);
  }
  if (beginsWith(t, "#[") && t.find(']') == std::string_view::npos) {
    std::string expression(t.substr(2));
    if (blank(expression)) {
      const Keyword_Outcome typed = typedLine(kExpressionQuestion, "", kTextChars, expression);
      if (typed != Keyword_Outcome::done) return typed;
    }
    result = expressionValue(trimmedRight(expression));
    return Keyword_Outcome::done;
  }
  result = std::string(t);
  return substituteParts(result);
}

Keyword_Outcome writeSymbolText(std::string_view text, bool percent) {
  std::string t;
  const Keyword_Outcome substituted = substituteText(text, t);
  if (substituted != Keyword_Outcome::done) return substituted;
  // An all-blank text still takes one character.
  int length = std::max(static_cast<int>(trimmedRight(t).size()), 1);
  t = fixedField(t, static_cast<std::size_t>(length));
  if (percent) {
    t += '%';
    ++length;
  }
  Macro_Text_Settings& settings = Macro_Run_State.text;
  length = std::max(length, settings.minimumChars);
  settings.minimumChars = 0;
  return placeText(t, length);
}

}  // namespace yv::macro
