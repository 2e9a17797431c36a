#pragma once
// The wait of the application dialogs that run their own event loop, and
// the answers tests and replays give them. Answers are steps played as the
// user would: text typed into an edit box (replacing its text), a click on
// a push button, check box or radio button. A step is played only when the
// dialog has nothing left to handle, so a dialog sees each step's events
// before the next step happens.
#include <functional>
#include <string>
#include <vector>

#include "gui/window_table.h"

namespace yv {
// The next event of the dialog row (its id, or the cancel id given). While
// a menu command waits in the queue: 1001 at once. With no step queued and
// no display to answer it, the dialog ends with cancelId: said on standard
// error and reported as an unanswered question.
int dialogWaitEvent(int row, int& value, int& notification, int cancelId);
}  // namespace yv

namespace yv::test {
// Steps for the next dialogs, in order.
void typeInDialog(int id, const std::string& text);
void clickInDialog(int id);
// Chooses a line of the list box as a click on it would.
void selectInDialog(int id, int line);
// The user types the text on the keyboard, where the dialog has its focus
// (a prompt's edit field holds its proposed text selected, so the typing
// replaces it).
void typeKeysInDialog(const std::string& text);
// Types the text and presses Enter: a typed answer to a prompt. An empty
// text clears the field first (Delete on its selected text): a blank answer.
void answerInDialog(const std::string& text);
// Chooses the n-th choice (from 1) of the dialog as a user would: a double
// click on line n of its list, or else a click on its choice button n (the
// push button with that id, or else its n-th push button); 0 chooses
// nothing: Escape.
void chooseInDialog(int n);
// A key pressed in the dialog, given to the control with the focus.
enum class DialogKey { Escape, Enter, Tab, Delete };
void pressKeyInDialog(DialogKey key);
// A key pressed and released on the keyboard now: it goes wherever the
// program left the keyboard focus, as the user's key would.
void pressKeyOnKeyboard(DialogKey key);
// A look at the dialog once it waits with nothing left to handle, as a step
// (the dialog's row given).
void lookAtDialog(std::function<void(int row)> look);
// The controls of the dialog as its window shows them: the text and the
// rectangle in the dialog's client pixels.
struct ShownControl {
  std::string text;
  int left = 0, top = 0, right = 0, bottom = 0;
};
std::vector<ShownControl> controlsShown(int row);
// The dialog's title as its caption shows it, then the texts of its controls
// and the lines of its lists and drop-down lists, as the user reads them.
std::vector<std::string> textsShown(int row);
// Whether the dialog's window is on the screen (it and its parents shown).
bool dialogOnScreen(int row);
// The lines of the dialog's list box or drop-down list (kind and id of the
// dialog layer) as it shows them.
std::vector<std::string> linesShown(int row, int kind, int id);
// The lines of a list box or drop-down list window; none for another window.
std::vector<std::string> linesOfList(GxHandle control);
void clearDialogScript();
int dialogStepsLeft();
// Closes the toolkit and forgets its command, window-procedure, cursor and
// event state.
void resetToolkitState();
// A fresh headless window system with the toolkit and the dialog layer up,
// for tests of dialogs outside the toolkit's own folder; and its end.
bool startDialogToolkit();
// The same on the window system as the test made it (its windows stay,
// the toolkit's main window stays hidden, so theirs take the clicks and
// keys).
bool startDialogLayer();
// A fresh headless window system with the dialog layer and a hidden main
// window: the routing of a run without a layout (messages go to the line
// log), with every question shown in its dialog.
bool startDialogsWithoutLayout();
void stopDialogToolkit();
}  // namespace yv::test
