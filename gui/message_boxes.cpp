// Error, notice and question boxes and the one-line text entry.
#include "gui/message_boxes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>

#include "base/engine_reset.h"
#include "base/unanswered_questions.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/event_reader.h"
#include "gui/toolkit_handles.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace {

constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kQuestionButtonWidth = 44;
// At this width four 44-wide buttons still fit: they start at 6, 54, 102 and 150, and the last
// ends at 194.
constexpr int kNarrowestQuestion = 200;
constexpr int kLineHeight = 8;
constexpr int kIconSide = 16;
constexpr int kAskTextWidth = 182;
constexpr int kAskTextHeight = 52;

// One scripted reply to one box. With byKey set, buttonId and typed are not looked at. The test
// functions below fill it by position, so the order of the fields matters.
struct Answer {
  int buttonId = 0;
  std::string typed;
  void (*after)() = nullptr;
  bool byKey = false;  // a key pressed instead of a button clicked
  yv::test::DialogKey key = yv::test::DialogKey::Escape;
};
// Replies are taken first in, first out, one per box that gets as far as its event loop; a box
// that ends earlier leaves its reply for the next one.
std::deque<Answer>& answers() {
  static std::deque<Answer> queue;
  return queue;
}
yv::test::ShownDialogBox g_lastBox;
int g_boxesShown = 0;
yv::test::Unanswered_Dialog_Handler g_unansweredHandler = nullptr;
int g_unanswered = 0;
// The action of the answer given to the box now waiting.
void (*g_afterAnswer)() = nullptr;
// The last box nobody answered, how many times in a row it came, and when a
// repeat is taken for a loop with no user to break it.
std::string g_lastUnanswered;
int g_unansweredRepeats = 0;
constexpr int kMaxUnansweredRepeats = 100;

int textWidth(const char* text) { return dlgTextWidth(kDlgBoldSet, text ? text : ""); }

const char* orEmpty(const char* text) { return text ? text : ""; }

void noteButton(int id, int x, const std::string& caption) {
  g_lastBox.buttonIds.push_back(id);
  g_lastBox.buttonX.push_back(x);
  g_lastBox.buttonTexts.push_back(caption);
}

GxHandle button(int row, int message, int flags, int id, int x, int y, int w) {
  noteButton(id, x, dlgMsgText(message));
  return dlgPushButtonMsg(row, message, flags, id, x, y, w, kButtonHeight);
}

// The window of the button with that id in the row (0 none).
GxHandle buttonWindow(int row, int id) {
  int index = dlgFindControl(row, kDlgPushButton, id);
  Dlg_Row* r = yv::dialogRow(row);
  if (!r || index < 0) return 0;
  return r->pushButtons[static_cast<std::size_t>(index)].window;
}

// A queued answer is given as the user would: the text typed into the
// focused control, then a click of the button, which reaches the dialog as
// the button's own notification.
void deliverQueuedAnswer(int row) {
  if (answers().empty()) return;
  Answer a = answers().front();
  answers().pop_front();
  g_afterAnswer = a.after;
  if (a.byKey) {
    yv::test::pressKeyOnKeyboard(a.key);
    return;
  }
  // The text goes wherever the focus is, so the box must have set its focus before it waits, as
  // dlgAskText does with its edit box. An empty text leaves the control as it is.
  if (!a.typed.empty()) {
    pl::Window focus = pl::focusWindow();
    if (focus != pl::kNoWindow) pl::setWindowText(focus, a.typed);
  }
  GxHandle b = buttonWindow(row, a.buttonId);
  if (!b) {
    // The row has no push button with this id, so the id is queued as an event directly and the
    // wait can still end on it.
    dlgQueuePush(a.buttonId, 0, 0);
    return;
  }
  pl::Window w = yv::toWindow(b);
  // Posted, not sent, so the click is handled only once the loop in waitFor reads messages. The
  // low word of wParam is the button's id; 0 in the high word is the clicked notification.
  pl::postMessage(pl::parentOf(w), pl::msg::command, pl::makeWParam(pl::idOf(w), 0),
                  static_cast<pl::LParam>(b));
}

// Waits for one of the ids; the id that ended the wait. Escape (the cancel
// event) ends every box as cancelled unless only its buttons may end it. A
// notice that nobody can answer (no display, no queued answer) takes its
// default button; a question nobody can answer ends as cancelled and is
// reported as unanswered; a box whose window went away, or a quit of the
// program, ends as cancelled. A question also takes the steps a test plays
// in the dialogs.
int waitFor(int row, const std::vector<int>& ids, int defaultId, bool question,
            bool escapeEnds = true) {
  dlgShow(row, 1);
  // A menu command chosen meanwhile ends the box as cancelled, answered or not.
  if (tcIsQueued()) return kDlgCancelId;
  // Decided once for the whole wait: a question that starts with steps left keeps reading through
  // yv::dialogWaitEvent even after the last step is played.
  const bool stepsPlay = question && yv::test::dialogStepsLeft() > 0;
  if (answers().empty() && pl::isHeadless() && !stepsPlay) {
    // The handler comes before the split into notices and questions, so with one set even a notice
    // ends as cancelled and not with its default button.
    if (yv::unansweredDialogHandled(g_lastBox.title)) return kDlgCancelId;
    if (question) {
      std::fprintf(stderr, "dialog \"%s\": no one to answer -> cancelled\n",
                   g_lastBox.title.c_str());
      yv::reportUnansweredQuestion(g_lastBox.title);
      return kDlgCancelId;
    }
    // The same box again and again with no one to answer is a loop waiting
    // for a user: after enough rounds it is cancelled instead.
    g_unansweredRepeats = g_lastBox.title == g_lastUnanswered ? g_unansweredRepeats + 1 : 1;
    g_lastUnanswered = g_lastBox.title;
    // With one title repeating, rounds 1 to 99 take the default button, round 100 prints the
    // message and cancels, and later rounds cancel silently. Another title starts again at 1, and
    // a box that gets past this block sets the count to 0.
    if (g_unansweredRepeats >= kMaxUnansweredRepeats) {
      if (g_unansweredRepeats == kMaxUnansweredRepeats)
        std::fprintf(stderr, "dialog \"%s\": shown %d times with no one to answer -> cancelled\n",
                     g_lastBox.title.c_str(), g_unansweredRepeats);
      return kDlgCancelId;
    }
    std::fprintf(stderr, "dialog \"%s\": no one to answer -> button %d\n", g_lastBox.title.c_str(),
                 defaultId);
    return defaultId;
  }
  g_unansweredRepeats = 0;
  deliverQueuedAnswer(row);
  const int window = dlgRowWindow(row);
  int id = 0;
  for (;;) {
    int value = 0, notification = 0;
    id = stepsPlay ? yv::dialogWaitEvent(row, value, notification, kDlgCancelId)
                   : dlgWaitEvent(row, value, notification);
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) break;
    // Escape, the close box, or a question nobody is left to answer.
    if (id == kDlgCancelId && (escapeEnds || stepsPlay)) break;
    // Looked at after each event that did not end the box. Without it, a window destroyed from
    // elsewhere would leave the loop waiting for a button that no longer exists.
    if (!gxWindowInUse(window) || yv::quitRequested()) {
      id = kDlgCancelId;
      break;
    }
  }
  // The action is cleared before it runs, so if it opens a box of its own, it is not run again
  // when that box ends. This dialog still exists at that point, as finish destroys it later.
  if (void (*after)() = std::exchange(g_afterAnswer, nullptr)) after();
  return id;
}

// Hands the id back so that a caller can close the box and return in one step. Text in the
// dialog's controls has to be read before this call.
int finish(int row, int id) {
  dlgDestroy(row);
  g_lastBox.answer = id;
  return id;
}

// Called before dlgCreate, so a box whose dialog cannot be created is still counted and recorded,
// with answer 0 and no buttons. It must also precede the first noteButton, which appends to the
// fresh record.
void startBox(const char* title, int w, int h) {
  g_lastBox = yv::test::ShownDialogBox{};
  ++g_boxesShown;
  g_lastBox.title = orEmpty(title);
  g_lastBox.width = w;
  g_lastBox.height = h;
}

}  // namespace

// Goes straight to the system's box: it takes no queued answer, does not count in dialogBoxesShown
// and leaves lastDialogBox unchanged.
int dlgErrorBox(const char* caption, const char* text) {
  return pl::messageBox(pl::kNoWindow, orEmpty(text), orEmpty(caption),
                        pl::mb::ok | pl::mb::iconStop);
}

void dlgNoticeBox(const char* title, const char* line1, const char* line2) {
  const char* lines[2] = {line1, line2};
  yv::noticesShown().push_back({orEmpty(title), {orEmpty(line1), orEmpty(line2)}});
  const int w = std::max(textWidth(line1), textWidth(line2));
  startBox(title, w + 48, 50);
  int row = dlgCreate(title, kDlgCentred, kDlgCentred, w + 48, 50, nullptr, nullptr);
  if (row < 0) return;
  dlgIcon(row, nullptr, kExclamationIcon, 6, 6, kIconSide, kIconSide);
  for (int i = 0; i < 2; ++i)
    dlgLabel(row, orEmpty(lines[i]), 1, 0, 42, 6 + 10 * i, w, kLineHeight);
  // Half the box less half the button centres it: w 100 gives a box of 148 and a button from 54 to
  // 94, with 54 free on each side.
  button(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, (w + 48) / 2 - 20, 30, kButtonWidth);
  dlgSetFocus(row, kDlgPushButton, kDlgOkId);
  finish(row, waitFor(row, {kDlgOkId, kDlgCancelId}, kDlgOkId, false));
}

void dlgNoticeLines(const char* title, const char* const* lines, int count) {
  // A null array or a negative count becomes zero lines; the box is still shown, 32 high with OK
  // at 12.
  count = lines ? std::max(count, 0) : 0;
  yv::Notice notice{orEmpty(title), {}};
  int w = 0;
  for (int i = 0; i < count; ++i) {
    notice.lines.emplace_back(orEmpty(lines[i]));
    w = std::max(w, textWidth(lines[i]));
  }
  yv::noticesShown().push_back(notice);
  const int height = 10 * count + 32;
  startBox(title, w + 48, height);
  int row = dlgCreate(title, kDlgCentred, kDlgCentred, w + 48, height, nullptr, nullptr);
  if (row < 0) return;
  dlgIcon(row, nullptr, kExclamationIcon, 6, 6, kIconSide, kIconSide);
  for (int i = 0; i < count; ++i)
    dlgLabel(row, orEmpty(lines[i]), 1, 0, 42, 10 * i + 6, w, kLineHeight);
  button(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, (w + 8) / 2, 10 * count + 12,
         kButtonWidth);
  dlgSetFocus(row, kDlgPushButton, kDlgOkId);
  finish(row, waitFor(row, {kDlgOkId, kDlgCancelId}, kDlgOkId, false));
}

int dlgQuestionBox(const char* title, const char* text, int a, int b, int c, int d, int x, int y) {
  // The text starts at 37, so 41 leaves 4 units to its right. With a short title, a text 180 wide
  // gives 221, and one 100 wide gives the minimum of 200.
  int width = std::max(textWidth(text) + 41, textWidth(title) + 4);
  if (width <= kNarrowestQuestion) width = kNarrowestQuestion;
  startBox(title, width, 48);
  int row = dlgCreate(title, x, y, width, 48, nullptr, nullptr);
  if (row < 0) return 2;
  const bool three = d == -1;
  // h is the left edge of the third button; the two before it step back by 48, a button of 44 and
  // a gap of 4. In a box of 200, three buttons start at 30, 78 and 126, with 30 free on each side.
  const int h = three ? width / 2 + 26 : width / 2 + 2;
  const int ids[4] = {kDlgOkId, kDlgCancelId, kQuestionButton3, kQuestionButton4};
  const int messages[4] = {a, b, c, d};
  const int xs[4] = {h - 96, h - 48, h, width / 2 + 50};
  for (int i = 0; i < (three ? 3 : 4); ++i)
    button(row, messages[i], ids[i] == kDlgCancelId ? kDlgButtonDefault : 0, ids[i], xs[i], 28,
           kQuestionButtonWidth);
  dlgIcon(row, nullptr, kProgramIcon, 12, 5, kIconSide, kIconSide);
  dlgLabel(row, orEmpty(text), 1, 0, 37, 8, width - 37, 16);
  dlgSetFocus(row, kDlgPushButton, kDlgOkId);
  int id = finish(row, waitFor(row, {kDlgOkId, kDlgCancelId, kQuestionButton3, kQuestionButton4},
                               kDlgCancelId, true));
  // The last two ids run against the order of the buttons (1053 is the third, 1052 the fourth), so
  // the result is mapped case by case.
  switch (id) {
    case kDlgOkId: return 1;
    case kQuestionButton3: return 3;
    case kQuestionButton4: return 4;
    default: return 2;
  }
}

int dlgAskText(const char* title, char* buffer, int n) {
  if (!buffer || n < 0) return kDlgCancelId;
  // Reads at most n characters, so a buffer with no terminator among them is handled too. The copy
  // is both the text first shown and what Cancel puts back.
  const std::string before(buffer, strnlen(buffer, static_cast<std::size_t>(n)));
  startBox(title, kAskTextWidth, kAskTextHeight);
  int row =
      dlgCreate(title, kDlgCentred, kDlgCentred, kAskTextWidth, kAskTextHeight, nullptr, nullptr);
  if (row < 0) return kDlgCancelId;
  button(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, 42, 32, kButtonWidth);
  button(row, kDlgCancelMessage, 0, kDlgCancelId, 98, 32, kButtonWidth);
  dlgEditBox(row, before.c_str(), 1, kAskTextEditId, 18, 10, 140, 12);
  dlgSetFocus(row, kDlgEdit, kAskTextEditId);
  int id = waitFor(row, {kDlgOkId, kDlgCancelId}, kDlgOkId, true);
  if (id == kDlgOkId) {
    char entered[kAskTextChars + 1] = {};
    dlgGetText(row, kAskTextEditId, entered, kAskTextChars);
    // With n 5, the entry abcdefgh leaves abcde in the buffer and the terminator at index 5, the
    // last of its n + 1 places.
    std::size_t length = std::min(std::strlen(entered), static_cast<std::size_t>(n));
    std::memcpy(buffer, entered, length);
    buffer[length] = '\0';
  } else {
    std::memcpy(buffer, before.data(), before.size());
    buffer[before.size()] = '\0';
  }
  return finish(row, id);
}

void yv::beginDialogBox(const char* title, int width, int height) {
  startBox(title, width, height);
}

GxHandle yv::dialogBoxButton(int row, int message, int flags, int id, int x, int y, int width,
                             int height) {
  noteButton(id, x, dlgMsgText(message));
  return dlgPushButtonMsg(row, message, flags, id, x, y, width, height);
}

void yv::dialogBoxLine(int row, const std::string& text, int x, int y, int width, int height) {
  g_lastBox.lines.push_back(text);
  dlgLabel(row, text.c_str(), 1, 0, x, y, width, height);
}

GxHandle yv::dialogBoxTextButton(int row, const std::string& caption, int flags, int id, int x,
                                 int y, int width, int height) {
  noteButton(id, x, caption);
  return dlgPushButton(row, caption.c_str(), flags, id, x, y, width, height);
}

// Waits as a question: steps played by a test reach the box, and when nobody can answer it ends as
// cancelled.
int yv::waitDialogBox(int row, const std::vector<int>& ids, int defaultId, bool escapeEnds) {
  return waitFor(row, ids, defaultId, true, escapeEnds);
}

int yv::endDialogBox(int row, int id) { return finish(row, id); }

std::vector<yv::Notice>& yv::noticesShown() {
  static std::vector<Notice> notices;
  return notices;
}

namespace yv::test {
void answerDialogBox(int buttonId, const std::string& typed) {
  answers().push_back({buttonId, typed, nullptr});
}
void answerDialogBoxThen(int buttonId, void (*after)()) {
  answers().push_back({buttonId, {}, after});
}
void pressKeyInDialogBox(DialogKey key) { answers().push_back({0, {}, nullptr, true, key}); }
const ShownDialogBox& lastDialogBox() { return g_lastBox; }
int dialogBoxesShown() { return g_boxesShown; }
// Drops unused replies so that they cannot answer a later box. The handler for unanswered dialogs
// and the list of notices stay as they are.
void clearDialogBoxAnswers() {
  answers().clear();
  g_afterAnswer = nullptr;
  g_boxesShown = 0;
  g_lastBox = ShownDialogBox{};
  g_lastUnanswered.clear();
  g_unansweredRepeats = 0;
}
YV_ENGINE_RESET_HOOK(clearDialogBoxAnswers);
void setUnansweredDialogHandler(Unanswered_Dialog_Handler handler) {
  g_unansweredHandler = handler;
  g_unanswered = 0;
}
int unansweredDialogs() { return g_unanswered; }
namespace {
std::vector<std::string>& expectedUnanswered() {
  static std::vector<std::string> titles;
  return titles;
}
void noteExpectedUnanswered(const std::string& title) { expectedUnanswered().push_back(title); }
}  // namespace
// The titles are shared by all objects of this class and emptied by each new one, so count and
// titles speak of the time since the newest was made.
Unanswered_Questions::Unanswered_Questions() {
  expectedUnanswered().clear();
  setUnansweredDialogHandler(noteExpectedUnanswered);
}
Unanswered_Questions::~Unanswered_Questions() { setUnansweredDialogHandler(nullptr); }
int Unanswered_Questions::count() const { return static_cast<int>(expectedUnanswered().size()); }
const std::vector<std::string>& Unanswered_Questions::titles() const {
  return expectedUnanswered();
}
void exitOnUnansweredDialog(const std::string& title) {
  std::fprintf(stderr, "unanswered dialog \"%s\"\n", title.c_str());
  // _Exit runs no destructors or exit handlers and need not flush the streams, so the message is
  // flushed first.
  std::fflush(stderr);
  std::_Exit(kExitUnansweredDialog);
}
}  // namespace yv::test

void yv::dialogCannotBeShown(const std::string& title) {
  if (unansweredDialogHandled(title)) return;
  std::fprintf(stderr, "dialog \"%s\": the dialogs are not up -> cancelled\n", title.c_str());
  yv::reportUnansweredQuestion(title);
}

bool yv::unansweredDialogHandled(const std::string& title) {
  if (!g_unansweredHandler) return false;
  // Both counts go up before the call, because a handler such as exitOnUnansweredDialog does not
  // return.
  ++g_unanswered;
  yv::countUnansweredQuestion();
  g_unansweredHandler(title);
  return true;
}
