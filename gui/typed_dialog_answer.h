#pragma once
// For tests of the whole program: the next modal dialog of the window system
// (also one a library of the program shows) answered as a user would: a text
// typed into an entry, then a button clicked.
#include <string>

namespace yv::test {
void answerNextDialogTyping(int entryId, const std::string& text, int buttonId);
// The next modal dialog answered with a click on one of its buttons.
void answerNextDialogClicking(int buttonId);
// A frame window of the class (a print preview, which runs a message loop
// of its own and is no dialog) is closed as by its close box once it shows.
void closeFrameWhenShown(const std::string& frameClass);
}  // namespace yv::test
