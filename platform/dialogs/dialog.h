// Dialog boxes made from a template of controls laid out in dialog units,
// with the keyboard of dialogs: Tab and Shift+Tab through the controls that
// are tab stops, arrow keys inside a group (automatic radio buttons are
// checked as the focus reaches them), Enter for the focused push button or
// else the default button, Escape for Cancel, Alt with a letter (or the
// letter alone on a control that takes no characters) for the control whose
// text marks that letter with "&". The default look follows the focus among
// push buttons and returns to the default button when the focus leaves them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace pl {

struct DialogItem {
  std::string className;  // controlClass:: or a program's class
  std::string text;
  int id = 0;
  std::uint32_t style = 0;  // ws::child and ws::visible are added
  std::uint32_t exStyle = 0;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
};

struct DialogTemplate {
  std::string title;
  std::uint32_t style = ws::popup | ws::caption | ws::systemMenu;
  std::uint32_t exStyle = wsx::modalFrame;
  // Client area in dialog units: x and y from the owner's client origin
  // (the screen without an owner) unless centred.
  int x = 0, y = 0, width = 200, height = 100;
  bool centred = true;
  std::string fontFace = "MS Sans Serif";
  int fontPoints = 8;
  std::vector<DialogItem> items;
};

// A dialog procedure: non-zero when it handled the message (the value is
// the message's result). For ctl::initDialog (wparam: the first tab stop)
// non-zero lets the dialog give that control the focus; 0 says the
// procedure set the focus itself.
using DialogProc = std::function<LResult(Window dialog, std::uint32_t message, WParam, LParam)>;

// Messages of dialogs.
namespace dm {
inline constexpr std::uint32_t getDefaultId = 0x03F0;  // result: (id, 0x534B)
inline constexpr std::uint32_t setDefaultId = 0x03F1;  // wparam: id
inline constexpr int kHasDefault = 0x534B;             // the high word of getDefaultId's answer
}  // namespace dm

// A dialog without a modal loop; kNoWindow when the template cannot be made.
Window createDialog(const DialogTemplate& t, Window owner, DialogProc proc, LParam param = 0);
// Runs the dialog modally on the caller's queue (the owner's top-level
// window takes no input meanwhile) until endDialog; its result, or -1 when
// it cannot be made. Headless with nobody to answer (no pl::test answer and
// no input), it ends as Cancel was pressed and says so on standard error.
LResult dialogBox(const DialogTemplate& t, Window owner, DialogProc proc, LParam param = 0);
// Ends a modal dialog with the result (it is destroyed when its loop ends),
// or destroys a modeless one.
bool endDialog(Window dialog, LResult result);
bool isDialog(Window w);
// The param given at creation.
LParam dialogParam(Window dialog);

// The dialog keyboard for a message of the dialog's queue: true when the
// message was a dialog key and has been handled (do not dispatch it).
bool isDialogMessage(Window dialog, const Message& m);

Window dialogItem(Window dialog, int id);
bool setDialogItemText(Window dialog, int id, std::string_view text);
std::string dialogItemText(Window dialog, int id);
bool setDialogItemInt(Window dialog, int id, int value);
// ok false when the text is no integer.
int dialogItemInt(Window dialog, int id, bool& ok);
bool checkDialogButton(Window dialog, int id, int check);
int isDialogButtonChecked(Window dialog, int id);
// Checks id and clears the other buttons first .. last.
bool checkRadioButton(Window dialog, int first, int last, int id);
LResult sendDialogItemMessage(Window dialog, int id, std::uint32_t message, WParam wp, LParam lp);
// The next (or previous) control that is a tab stop, shown and enabled.
Window nextDialogTabItem(Window dialog, Window from, bool previous);
// The next (or previous) control of from's group, cyclically.
Window nextDialogGroupItem(Window dialog, Window from, bool previous);
// Focuses a control as the dialog keyboard does (default look, selected text).
void focusDialogItem(Window dialog, Window control);
// Dialog units to pixels with the dialog's font.
Rect mapDialogRect(Window dialog, const Rect& units);
// Pixels per 4 horizontal and 8 vertical dialog units.
Size dialogBaseUnits(Window dialog);

}  // namespace pl
