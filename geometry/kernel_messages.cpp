/*
 * Sends kernel messages and texts to the user and records both in bounded lists.
 */
#include "geometry/kernel_messages.h"

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "gui/text_window.h"

namespace yv {
namespace {
// Only the most recent numbers are worth keeping.
constexpr std::size_t kKeptMessages = 64;
std::vector<int> shown;
std::vector<std::string> texts;
}  // namespace

void showKernelMessage(int n) {
  // Dropping the oldest entry before adding keeps the list at 64: the 65th number pushes out the
  // first.
  if (shown.size() >= kKeptMessages) shown.erase(shown.begin());
  shown.push_back(n);
  Prompt_Message(n);
}

const std::vector<int>& kernelMessagesShown() { return shown; }
// Empties the texts as well as the numbers, also when the engine is reset.
void clearKernelMessages() {
  shown.clear();
  texts.clear();
}
YV_ENGINE_RESET_HOOK(clearKernelMessages);

void showKernelText(const std::string& text) {
  if (texts.size() >= kKeptMessages) texts.erase(texts.begin());
  texts.push_back(text);
  guiTextWindowAdd(text.c_str());
}

const std::vector<std::string>& kernelTextsShown() { return texts; }
}  // namespace yv
