#pragma once
// The start window as a dialog of the dialog layer: the program title with
// its version, the login questions (the workstation name, and a hidden field
// for the password) and a line for the login messages. It is made hidden
// while the start prepares it and shown only when a question is asked or a
// login message is shown.
#include <string>

namespace yv::login {
inline constexpr int kOkId = 1000;  // OK ends a wait with this code
inline constexpr int kNameEditId = 10;
inline constexpr int kPasswordEditId = 11;
inline constexpr int kMessageId = 30;
// Characters a typed answer may hold.
inline constexpr int kAnswerChars = 64;
}  // namespace yv::login

namespace yv {
// True while the dialog layer is up, so the start window can be shown.
bool startWindowPossible();
// Makes the start window from Start_Message_Dialog (once; hidden); its row,
// or -1 when the dialog layer is not up.
int makeStartWindow();
// Shows the window and asks for the name or the password; the typed text
// (the password field is emptied at once). False when there is no window to
// ask in or the question was cancelled.
bool askInStartWindow(bool password, std::string& typed);
// The login message line; shows the window.
void showStartWindowMessage(const std::string& text);
// Whether the start window is shown; its row (-1 none).
bool startWindowShown();
int startWindowRow();
// The login message shown last.
const std::string& startWindowMessage();
// Destroys the start window.
void closeStartWindow();
}  // namespace yv
