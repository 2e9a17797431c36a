/*
 * Builds small dialogs on the dialog layer and waits for their answer. open yields the row number
 * that the other functions take, or -1, which has to be tested before controls are added.
 * askQuestion runs the whole course: create, fill, set the focus, drop set-up events, show, wait,
 * destroy.
 */
#include "console/prompt_form.h"

#include <algorithm>

#include "console/macro_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"
#include "gui/toolkit_icons.h"

namespace yv::prompt_form {

int open(const std::string& title, int x, int y, int width, int height) {
  if (dlgTable.up == 0) {
    yv::dialogCannotBeShown(title);
    return -1;
  }
  // A title of fewer than two characters makes a dialog without caption.
  const char* caption = title.size() < 2 ? nullptr : title.c_str();
  return dlgCreate(caption, x, y, width, height, nullptr, nullptr);
}

void buttonRow(int row, const std::vector<Button>& buttons, int width, int y, int shift) {
  constexpr int kGap = 6;
  const int n = static_cast<int>(buttons.size());
  // There is one gap fewer than there are buttons. Two buttons take 2 * 40 + 6 = 86 units, so at
  // width 200 and shift 0 they start at x 57 and 103.
  const int total = n * kButtonWidth + (n - 1) * kGap;
  int x = (width - total) / 2 + shift;
  for (const Button& b : buttons) {
    dlgPushButtonMsg(row, b.message, b.isDefault ? kDlgButtonDefault : 0, b.id, x, y, kButtonWidth,
                     kButtonHeight);
    x += kButtonWidth + kGap;
  }
}

int wait(int row, int& value, int& notification) {
  return yv::dialogWaitEvent(row, value, notification, kCancel);
}

int wait(int row) {
  int value = 0, notification = 0;
  return wait(row, value, notification);
}

void forgetSetUpEvents(int row) { yv::drainRowEvents(row); }

std::string editText(int row, int id, int n) {
  std::string buffer(static_cast<std::size_t>(n) + 1, '\0');
  const int length = dlgGetText(row, id, buffer.data(), n);
  buffer.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return buffer;
}

int textWidth(std::string_view text, bool bold) {
  const std::string t(text);
  return dlgTextWidth(bold ? kDlgBoldSet : kDlgPlainSet, t.c_str());
}

void close(int row) {
  // A negative row is ignored, so the -1 of a failed open may be passed here.
  if (row >= 0) dlgDestroy(row);
}

int askQuestion(const std::string& title, const std::vector<std::string>& lines, int width,
                const std::vector<Button>& buttons, int shift) {
  const int n = static_cast<int>(lines.size());
  // The button row below starts at 9 * n + 28, which leaves 20 units to the bottom edge for any n:
  // three lines give height 75 and buttons at 55.
  const int height = n * kLineStep + 48;
  const int row = open(title, kDlgCentred, kDlgCentred, width, height);
  if (row < 0) return kCancel;
  dlgIcon(row, nullptr, kProgramIcon, 6, 6, 18, 20);
  for (int i = 0; i < n; ++i)
    dlgLabel(row, lines[static_cast<std::size_t>(i)].c_str(), 1, 0, 33, 9 + i * kLineStep,
             width - 36, 8);
  buttonRow(row, buttons, width, 9 + (n - 1) * kLineStep + 28, shift);
  for (const Button& b : buttons)
    if (b.isDefault) dlgSetFocus(row, kDlgPushButton, b.id);
  forgetSetUpEvents(row);
  dlgShow(row, 1);
  int id = kCancel;
  for (;;) {
    id = wait(row);
    // Events of other controls keep the dialog open. kCancel ends the loop even when no button
    // carries it.
    if (id == kCancel ||
        std::any_of(buttons.begin(), buttons.end(), [id](const Button& b) { return b.id == id; }))
      break;
  }
  close(row);
  return id;
}

bool recorderOpen() { return yv::macroWord(yv::kMacroRecorderOpen) != 0; }

}  // namespace yv::prompt_form
