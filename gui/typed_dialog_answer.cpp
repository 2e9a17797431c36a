#include "gui/typed_dialog_answer.h"

#include "gui/drawing_test_input.h"

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/test.h"

void yv::test::answerNextDialogTyping(int entryId, const std::string& text, int buttonId) {
  pl::test::answerDialog([entryId, text, buttonId](pl::Window dialog) {
    pl::focusDialogItem(dialog, pl::dialogItem(dialog, entryId));
    pl::test::typeText(text);
    pl::test::click(pl::dialogItem(dialog, buttonId), {10, 7});
  });
}

void yv::test::answerNextDialogClicking(int buttonId) {
  pl::test::answerDialog([buttonId](pl::Window dialog) {
    pl::test::click(pl::dialogItem(dialog, buttonId), {10, 7});
  });
}

namespace {
std::string& frameToClose() {
  static std::string name;
  return name;
}
// Polled by timer, as the frame runs a message loop of its own.
void closeFrameOnceShown() {
  constexpr unsigned kPollMs = 100;
  for (pl::Window w : pl::topLevelWindows())
    if (pl::classNameOf(w) == frameToClose()) {
      pl::sendMessage(w, pl::msg::close, 0, 0);
      return;
    }
  yv::test::runLater(kPollMs, closeFrameOnceShown);
}
}  // namespace

void yv::test::closeFrameWhenShown(const std::string& frameClass) {
  frameToClose() = frameClass;
  yv::test::runLater(100, closeFrameOnceShown);
}
