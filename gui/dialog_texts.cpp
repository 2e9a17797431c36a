// The text questions of the engine and the last answer they leave.
#include "gui/dialog_texts.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gui/dlg_table.h"
#include "gui/message_boxes.h"

namespace {

std::string g_lastAnswer;

}  // namespace

void dlgLastAnswer(char* buffer, int& length) {
  length = 0;
  if (!buffer) return;
  const std::size_t n = std::min<std::size_t>(g_lastAnswer.size(), kAskTextChars);
  std::memcpy(buffer, g_lastAnswer.data(), n);
  buffer[n] = '\0';
  length = static_cast<int>(n);
}

// Both forms of the question are the one-line entry box titled by the
// prompt; the entry starts empty.
void dlgAskText(const char* prompt, const char* /*code*/, char* answer, int /*mode*/, int& length,
                int& status) {
  length = 0;
  status = -1;
  if (!answer) return;
  answer[0] = '\0';
  if (dlgTable.up == 0) {
    yv::dialogCannotBeShown(prompt ? prompt : "");
    return;
  }
  char entry[kAskTextChars + 1] = {};
  if (dlgAskText(prompt ? prompt : "", entry, kAskTextChars) != kDlgOkId) return;
  std::string text = entry;
  if (text.size() > static_cast<std::size_t>(kAskTextChars)) text.resize(kAskTextChars);
  std::memcpy(answer, text.data(), text.size());
  answer[text.size()] = '\0';
  length = static_cast<int>(text.size());
  status = 0;
  g_lastAnswer = text;
}

const std::string& yv::lastAnswer() { return g_lastAnswer; }

void yv::freeLastAnswer() { std::string().swap(g_lastAnswer); }
