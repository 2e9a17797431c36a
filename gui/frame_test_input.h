#pragma once
// Input for tests of the program's frame, as the user would give it to the
// main window: a menu command, the close box, a right press on the main
// window's own area, a typed character.

namespace yv::test {
void postMenuCommand(int id);
void postMainWindowClose();
void postRightPressOnMainWindow();
void postCharacter(int character);
// The main window's caption and client size as shown.
const char* mainWindowCaptionShown();
void mainWindowClientSize(int& width, int& height);
}  // namespace yv::test
