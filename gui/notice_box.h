#pragma once
// The notice dialog: a title, a few lines of text and an OK button.
#include <string>
#include <vector>

// Shows count lines under the title and waits for OK.
void dlgNoticeLines(const char* title, const char* const* lines, int count);

namespace yv {
struct Notice {
  std::string title;
  std::vector<std::string> lines;
};
// The notices shown, oldest first (while the dialog layer is not built).
std::vector<Notice>& noticesShown();
}  // namespace yv
