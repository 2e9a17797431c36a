// Toolbox titles: unique among the floating toolboxes, asked for again when
// taken or empty.
#include <string>

#include "console/messages.h"
#include "console/prompt_line.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "shell/toolbox_file_parts.h"

namespace {
constexpr int kTitleTakenMessage = 2371;
constexpr int kEmptyTitleMessage = 2582;
constexpr int kTitleChars = 32;
constexpr int kMostAnswers = 20;  // a dialog that never settles gives up
}  // namespace

bool yv::toolboxTitleTaken(const std::string& title) {
  for (const Toolbox& t : Toolbox_Model.toolboxes)
    if (t.in_use && t.floating && t.title && *t.title == title) return true;
  return false;
}

std::string yv::freeToolboxTitle(int firstNumber) {
  for (int n = firstNumber;; ++n) {
    const std::string t = "Toolbox " + std::to_string(n);
    if (!toolboxTitleTaken(t)) return t;
  }
}

bool yv::askToolboxTitle(int promptMessage, int firstNumber, std::string& title) {
  const std::string prompt = messageUsed(promptMessage);
  for (int round = 0; round < kMostAnswers; ++round) {
    // The entry starts with a free title, so taking it always settles.
    char answer[kTitleChars + 1] = {};
    freeToolboxTitle(firstNumber).copy(answer, kTitleChars);
    if (dlgAskText(prompt.c_str(), answer, kTitleChars) != kDlgOkId) return false;
    if (answer[0] == '\0') {
      Show_Message(kEmptyTitleMessage);
      continue;
    }
    if (toolboxTitleTaken(answer)) {
      Show_Message(kTitleTakenMessage);
      continue;
    }
    title = answer;
    return true;
  }
  return false;
}
