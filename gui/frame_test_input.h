#pragma once
// Input for tests of the program's frame, as the user would give it to the
// main window: a menu command, the close box, a right press on the main
// window's own area, a typed character, keys given to the window that has
// the keyboard focus, a click on a button window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yv::test {
void postMenuCommand(int id);
// The menu command once the milliseconds have passed (a timer of the
// program's thread posts it).
void postMenuCommandLater(int id, int milliseconds);
void postMainWindowClose();
void postRightPressOnMainWindow();
void postCharacter(int character);
void postEnter();
// A key as the display sends it to whichever window has the keyboard focus
// (no window is given the focus first): Shift held when asked, the key's
// own code (a letter's or a digit's, 0 for a key without one) and the
// character it types.
void pressKeyForFocus(int keyCode, char character, bool shift);
// Function key Fn (1 to 12) pressed and released the same way.
void pressFunctionKeyForFocus(int n);
// The system's message boxes (the notices of gxNoticeBox among them): the
// next one is answered with OK as the user would click it; the texts of
// those shown so far, oldest first.
void answerNextMessageBoxOk();
// The next one answered with Yes, or with No, clicked the same way.
void answerNextMessageBoxYes();
void answerNextMessageBoxNo();
std::vector<std::string> messageBoxTextsShown();
// Their captions, in the same order.
std::vector<std::string> messageBoxCaptionsShown();
// Forgets the boxes shown so far: a run starts with none.
void forgetMessageBoxesShown();
// The text typed key by key the same way (capitals with Shift).
void typeForFocus(std::string_view text);
// A left click at a client point of the window of the handle word (a
// toolbox button, say), as the pointer gives it.
void clickInWindow(std::uint32_t window, int x, int y);
void postLeftPressOnMainWindow();
void postMiddlePressOnMainWindow();
void postPointerMoveOnMainWindow();
// Alt and the letter's key pressed and released with the main window in
// focus, as for an accelerator.
void pressAltKeyOnMainWindow(char letter);
// The system's request to end the program's message loop.
void postQuitRequest();
// A fresh headless window system with the program's menus and accelerators
// and its main window (false when the window cannot be made); the stop
// clears it again.
bool startMainWindow();
void stopMainWindow();
// The main window's caption and client size as shown.
const char* mainWindowCaptionShown();
void mainWindowClientSize(int& width, int& height);
}  // namespace yv::test
