#pragma once
// The small fixed dialogs every part of the program uses to tell the user
// something or to ask a short question: the error box (the system's message
// box), notice boxes of two or more lines with an OK button, a question box
// of three or four buttons captioned by catalogue messages, and a one-line
// text entry. Each is modal, runs its own wait until one of its buttons or
// Escape ends it and destroys its dialog. While a menu command waits in the
// queue every wait answers 1001 at once, so a box ends as if cancelled.
#include <string>
#include <vector>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/toolkit_icons.h"

inline constexpr int kQuestionButton3 = 1053;
inline constexpr int kQuestionButton4 = 1052;
inline constexpr int kAskTextEditId = 10;
// Characters an answer of dlgAskText can hold.
inline constexpr int kAskTextChars = 256;

// The system's message box with the stop icon and OK, owned by no window;
// the box's answer.
int dlgErrorBox(const char* caption, const char* text);
// Two lines and OK.
void dlgNoticeBox(const char* title, const char* line1, const char* line2);
// count lines and OK.
void dlgNoticeLines(const char* title, const char* const* lines, int count);
// Buttons captioned by messages a, b, c (and d; -1 for three buttons), the
// dialog at x, y (dialog placement codes; -1, -1 centred); 1 .. 4 by the
// button pressed (2, the default button b, when the box is cancelled).
int dlgQuestionBox(const char* title, const char* text, int a, int b, int c, int d, int x, int y);
// A one-line entry holding the buffer's text. OK (1050): the entered text, cut
// to n characters, in the buffer (which holds n + 1); Cancel (1001): the
// buffer as it was.
int dlgAskText(const char* title, char* buffer, int n);

namespace yv {
// The steps every fixed dialog of the toolkit takes, shared by the
// application dialogs so that each is answered and watched the same way:
// the box is noted (title and size in base units), its push buttons are
// noted as they are made, the wait runs until one of the ids ends it, or
// Escape as the cancel id 1001 unless escapeEnds is false (a queued test
// answer is given, a box nobody can answer takes its default button), and
// the end destroys the dialog and notes the answer.
void beginDialogBox(const char* title, int width, int height);
GxHandle dialogBoxButton(int row, int message, int flags, int id, int x, int y, int width,
                         int height);
// A line of text of the box (a label), noted with the box's lines.
void dialogBoxLine(int row, const std::string& text, int x, int y, int width, int height);
// The same with a caption of the caller's.
GxHandle dialogBoxTextButton(int row, const std::string& caption, int flags, int id, int x, int y,
                             int width, int height);
int waitDialogBox(int row, const std::vector<int>& ids, int defaultId, bool escapeEnds = true);
int endDialogBox(int row, int id);
// Every notice shown, oldest first: what the user was told.
struct Notice {
  std::string title;
  std::vector<std::string> lines;
};
std::vector<Notice>& noticesShown();
}  // namespace yv

namespace yv::test {
// The next toolkit box is answered with the button of that id as if clicked
// (after typing the text into its edit box, when it has one). A box with no
// answer queued while no display shows the windows takes its default button
// at once and says so on standard error.
void answerDialogBox(int buttonId, const std::string& typed = std::string());
// The same, and once the box has its answer `after` runs: the user's next
// action (a command chosen only after the box was answered).
void answerDialogBoxThen(int buttonId, void (*after)());
// The next toolkit box is answered by a key pressed on the keyboard once it
// waits: the key goes to the window with the keyboard focus, as the user's
// would.
void pressKeyInDialogBox(DialogKey key);
// The rectangle in base units and the button ids of the last box shown.
struct ShownDialogBox {
  std::string title;
  int width = 0, height = 0;
  std::vector<int> buttonIds;
  std::vector<int> buttonX;              // base units, in button order
  std::vector<std::string> buttonTexts;  // their captions, in button order
  std::vector<std::string> lines;        // the texts it showed, in order
  int answer = 0;
};
const ShownDialogBox& lastDialogBox();
// How many boxes were shown since the last clearDialogBoxAnswers.
int dialogBoxesShown();
void clearDialogBoxAnswers();

// What happens to a dialog that waits while no display shows the windows
// and no answer is queued for it. Without a handler (the program's own
// headless runs) it takes its default button. With one, the dialog is an
// unanswered dialog of a test: the handler hears of it (with the dialog's
// title) and the dialog ends as cancelled, so a test can never wait on it.
using Unanswered_Dialog_Handler = void (*)(const std::string& title);
void setUnansweredDialogHandler(Unanswered_Dialog_Handler handler);
// How many dialogs went unanswered since the handler was set.
int unansweredDialogs();
// A handler for runs of the whole program, whose command loop would wait for
// ever once a dialog went the wrong way: says 'unanswered dialog "<title>"'
// on standard error and ends the process with kExitUnansweredDialog.
inline constexpr int kExitUnansweredDialog = 86;
void exitOnUnansweredDialog(const std::string& title);
// While one lives, the test expects questions nobody answers (it tests what
// the program does then): they are counted, each ends as cancelled, and
// none fails the test.
class Unanswered_Questions {
 public:
  Unanswered_Questions();
  ~Unanswered_Questions();
  Unanswered_Questions(const Unanswered_Questions&) = delete;
  Unanswered_Questions& operator=(const Unanswered_Questions&) = delete;
  int count() const;
  // The titles of those questions, in order.
  const std::vector<std::string>& titles() const;
};
}  // namespace yv::test

namespace yv {
// For the waits of the toolkit's dialogs: true when a test handler took the
// unanswered dialog (which then ends as cancelled); false when the dialog
// takes its default as before.
bool unansweredDialogHandled(const std::string& title);
// A dialog that cannot be shown because the dialog layer is not up: it
// counts as cancelled, is said on standard error, and is reported as an
// unanswered question (a test that let it happen fails).
void dialogCannotBeShown(const std::string& title);
}  // namespace yv
