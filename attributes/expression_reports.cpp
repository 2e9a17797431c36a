/*
 * Passes the evaluator's messages to the console, with inserted text first trimmed on the right
 * and made printable, and with one variant that stays silent during quiet evaluation.
 */
#include <string>

#include "attributes/evaluator_messages.h"
#include "attributes/expression_state.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"

namespace {
std::string shown(std::string_view text) {
  std::string s(yv::trimmedRight(text));
  for (char& c : s) {
    // The replacement is one for one, so a tab or a byte of 200 becomes a single '?' and the
    // length is kept.
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
  }
  return s;
}
}  // namespace

namespace yv::expression {

void tell(int n) { Show_Message(n); }

void tellWith(int n, std::string_view text) {
  const std::string s = shown(text);
  Show_Message_Text(n, s, static_cast<int>(s.size()));
}

void tellUnlessQuiet(int n) {
  if (Expression_State.Quiet_Evaluation == 0) tell(n);
}

void tellInvalidCharacter(char c, std::string_view text) {
  tellWith(message::kInvalidCharacter, std::string(1, c));
  tellWith(message::kSyntaxError, text);
}

}  // namespace yv::expression
