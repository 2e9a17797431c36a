#include "bridge/message_box.h"

#include "base/engine_reset.h"
#include "platform/window/message_box.h"
#include "platform/window/test.h"

namespace yv {
namespace {
// Boxes the platform had shown when the list was last cleared.
std::size_t clearedUpTo = 0;
}  // namespace

int showBox(const std::string& text, const std::string& caption, unsigned style) {
  return pl::messageBox(pl::kNoWindow, text, caption, style);
}

namespace test {
void queueBoxAnswer(int answer) { pl::test::answerMessageBox(answer); }

std::vector<ShownBox> shownBoxes() {
  std::vector<ShownBox> result;
  const auto all = pl::test::shownMessageBoxes();
  if (clearedUpTo > all.size()) clearedUpTo = 0;  // the window system was reset
  for (std::size_t i = clearedUpTo; i < all.size(); ++i) {
    result.push_back({all[i].text, all[i].caption, all[i].type});
  }
  return result;
}

void clearShownBoxes() { clearedUpTo = pl::test::shownMessageBoxes().size(); }
YV_ENGINE_RESET_HOOK(clearShownBoxes);
}  // namespace test

}  // namespace yv
