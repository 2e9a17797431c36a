#include "gui/typed_dialog_answer.h"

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
