// Answers for modal dialogs, so that tests and replays run without anybody
// at the screen: the next dialogBox (common dialogs included) runs the
// answer once it is shown, then its own loop on what the answer queued.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/window/types.h"

namespace pl::test {

// The action runs with the dialog window after the given ms of the window
// system's clock (timers run meanwhile); it may set fields, send messages or
// queue input. A dialog still open when everything is handled ends as
// Cancel.
void answerDialog(std::function<void(Window dialog)> action, unsigned afterMs = 0);
// Clicks the button with that id (or sends its command when there is none).
void answerDialogButton(int id, unsigned afterMs = 0);
// Common dialogs: the file name typed and OK pressed (the dialog's checks
// and questions still apply; answer those through answerMessageBox), a
// colour, a font, a folder; a printer by name with copies.
void answerFileDialog(const std::string& path);
void answerColourDialog(Colour colour);
void answerFontDialog(const LogFont& font, Colour colour = 0);
void answerFolderDialog(const std::string& path);
void answerPrintDialog(const std::string& printer, int copies = 1);

struct ShownDialog {
  std::string title;
  Window owner = kNoWindow;
  LResult result = 0;
};
std::vector<ShownDialog> shownDialogs();
// Forgets answers and what was shown (pl::test::reset does it too).
void resetDialogs();

}  // namespace pl::test
