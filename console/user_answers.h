#pragma once
// What the user does at the prompt dialogs, in order: the keyboard dialog,
// the yes/no question, the list and name-list dialogs, the file-name dialog
// and the key wait take their answers from here while the dialog toolkit is
// not on screen (headless runs and tests). An empty queue means the user
// cancels, so an unanswered prompt never hangs.
#include <string>

namespace yv {

// Control identifiers of the prompt dialogs.
inline constexpr int kControlOk = 1000;      // OK or Yes
inline constexpr int kControlCancel = 1001;  // Cancel
inline constexpr int kControlSecond = 1002;  // the second answer button
inline constexpr int kControlNo = 1003;      // No, or the "^"/list button
inline constexpr int kControlBrowse = 1004;

struct UserAnswer {
  int control = kControlOk;  // the control that ends the dialog
  std::string text;          // typed text (edit field), when any
  bool typed = false;        // the edit field was changed
  int item = 0;              // chosen item of a list or option dialog
};

void queueUserAnswer(const UserAnswer& answer);
// The user types a line and presses OK.
void typeLine(const std::string& text);
// The user presses a control without typing.
void pressControl(int control);
// The user chooses item n of a list and presses OK (n = 0: cancel).
void chooseItem(int n);
// Takes the next answer; false when none is queued.
bool takeUserAnswer(UserAnswer& answer);
int userAnswersLeft();
void clearUserAnswers();

}  // namespace yv
