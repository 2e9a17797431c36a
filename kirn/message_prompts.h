#pragma once
// The prompts whose text is a message of the running program: the message
// m's text (catalogue message 20000 + m), kept in the prompt field that the
// picks show as their hint.
#include <string>

#include "console/messages.h"
#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"

namespace yv::kirn {

inline std::string messagePrompt(int m, int width = yv::kMessageLength) {
  const std::string text = yv::messageText(Kirn_Message_Number(m));
  setAnswerText(text, width);
  return text.substr(0, static_cast<std::size_t>(width));
}

// The message whose number is in the top cell (the cell stays).
inline std::string topMessagePrompt() { return messagePrompt(getInt(Kirn_Machine.sp)); }

}  // namespace yv::kirn
