// Message boxes: a modal window with buttons on the caller's queue.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/window/backend.h"
#include "platform/window/cursor.h"
#include "platform/window/message_box.h"
#include "platform/window/metrics.h"
#include "platform/window/state.h"
#include "platform/window/test.h"
#include "platform/window/ui_text.h"
#include "platform/gdi/draw.h"

namespace pl {

using namespace detail;

namespace {

constexpr char kBoxClass[] = "#messagebox";
constexpr std::uintptr_t kAnswerTimer = 1;
constexpr int kButtonWidth = 75, kButtonHeight = 23, kGap = 8, kMargin = 12, kIconSize = 32;
constexpr int kMinClientWidth = 300, kMaxTextWidth = 480;
constexpr Colour kFace = rgb(192, 192, 192);

struct Answer {
  int button;
  unsigned afterMs;
};

struct BoxQueue {
  std::deque<Answer> answers;
  std::vector<test::ShownMessageBox> shown;
  // The last box nobody answered and how many times in a row it came.
  std::string lastUnanswered;
  int unansweredRepeats = 0;
};

// A box nobody can answer that comes back this many times in a row is a
// retry loop with no user to break it: it gets its escape button instead.
constexpr int kMaxUnansweredRepeats = 100;

BoxQueue& boxes() {
  static BoxQueue q;
  return q;
}

// Lives on messageBox's stack while the box is up; the window reaches it through its user data.
// rects runs parallel to buttons, index for index.
struct BoxState {
  std::vector<int> buttons;
  std::vector<Rect> rects;  // client coordinates
  int defaultButton = id::ok;
  int escapeButton = id::ok;
  std::vector<std::string> lines;
  Rect textRect;  // client coordinates
  unsigned icon = 0;
  int pending = 0;  // queued test answer
  int result = 0;
  bool done = false;
};

// The order is both left to right on screen and the numbering that the default-button flags refer
// to. Unlisted values get a lone OK.
std::vector<int> buttonsOf(unsigned type) {
  switch (type & mb::buttonsMask) {
    case mb::okCancel: return {id::ok, id::cancel};
    case mb::yesNoCancel: return {id::yes, id::no, id::cancel};
    case mb::yesNo: return {id::yes, id::no};
    case mb::retryCancel: return {id::retry, id::cancel};
    default: return {id::ok};
  }
}

struct ButtonLabel {
  int button;
  const char* label;
};
constexpr ButtonLabel kLabels[] = {
    {id::ok, "OK"},  {id::cancel, "Cancel"}, {id::yes, "&Yes"},
    {id::no, "&No"}, {id::retry, "&Retry"},
};

std::string_view labelOf(int button) {
  for (const auto& l : kLabels)
    if (l.button == button) return l.label;
  return "";
}

// The icon's colour and the letter drawn in its disc.
struct IconLook {
  unsigned icon;
  Colour disc;
  const char* letter;
};
constexpr IconLook kIcons[] = {
    {mb::iconStop, rgb(200, 0, 0), "X"},
    {mb::iconQuestion, rgb(0, 64, 192), "?"},
    {mb::iconExclamation, rgb(230, 180, 0), "!"},
    {mb::iconInformation, rgb(0, 64, 192), "i"},
};

// Null while the user data is 0, as it is again just before messageBox destroys the window, so
// callers check the result.
BoxState* stateOf(Window w) { return reinterpret_cast<BoxState*>(userData(w)); }

// Records the choice and leaves the window up; the loop in messageBox sees done and closes it. The
// first answer stands and later ones are ignored.
void finish(Window w, int button) {
  BoxState* s = stateOf(w);
  if (!s || s->done) return;
  s->result = button;
  s->done = true;
}

void drawBox(Window w, Hdc dc) {
  BoxState* s = stateOf(w);
  if (!s) return;
  const Hbrush face = createSolidBrush(kFace);
  const Hbrush black = createSolidBrush(rgb(0, 0, 0));
  fillRect(dc, clientRect(w), face);
  for (const auto& look : kIcons) {
    if (look.icon != s->icon) continue;
    const Hbrush disc = createSolidBrush(look.disc);
    const Hgdiobj oldBrush = selectObject(dc, disc);
    const Hgdiobj oldPen = selectObject(dc, getStockObject(StockObject::NullPen));
    ellipse(dc, kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize);
    // The old pen and brush go back first, because a GDI object must not be deleted while it is
    // selected in a device context.
    selectObject(dc, oldPen);
    selectObject(dc, oldBrush);
    deleteObject(disc);
    ui::drawLabel(dc, {kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize}, look.letter,
                  rgb(255, 255, 255), ui::Align::centre);
  }
  const int lh = ui::lineHeight();
  for (std::size_t i = 0; i < s->lines.size(); ++i) {
    const int top = s->textRect.top + static_cast<int>(i) * lh;
    // Lines are shown as they are: '&' is not a mnemonic in the text.
    std::string shown;
    for (char c : s->lines[i]) shown += c == '&' ? std::string("&&") : std::string(1, c);
    ui::drawLabel(dc, {s->textRect.left, top, s->textRect.right, top + lh}, shown, rgb(0, 0, 0),
                  ui::Align::left);
  }
  for (std::size_t i = 0; i < s->rects.size(); ++i) {
    const Rect r = s->rects[i];
    frameRect(dc, r, black);
    if (s->buttons[i] == s->defaultButton)
      frameRect(dc, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, black);
    ui::drawLabel(dc, r, labelOf(s->buttons[i]), rgb(0, 0, 0), ui::Align::centre);
  }
  deleteObject(black);
  deleteObject(face);
}

LResult boxProc(Window w, std::uint32_t message, WParam wp, LParam lp) {
  BoxState* s = stateOf(w);
  switch (message) {
    case msg::paint: {
      PaintInfo p = beginPaint(w);
      drawBox(w, p.dc);
      endPaint(w, p);
      return 0;
    }
    case msg::keyDown:
      if (!s) return 0;
      if (static_cast<int>(wp) == key::enter)
        finish(w, s->defaultButton);
      else if (static_cast<int>(wp) == key::escape)
        finish(w, s->escapeButton);
      else
        // A button's underlined letter chooses it.
        for (int b : s->buttons)
          if (ui::splitLabel(labelOf(b)).key == static_cast<char>(wp)) finish(w, b);
      return 0;
    case msg::leftUp: {
      if (!s) return 0;
      const Point p{signedLo(static_cast<std::uintptr_t>(lp)),
                    signedHi(static_cast<std::uintptr_t>(lp))};
      for (std::size_t i = 0; i < s->rects.size(); ++i)
        if (s->rects[i].contains(p.x, p.y)) finish(w, s->buttons[i]);
      return 0;
    }
    case msg::timer:
      if (wp == kAnswerTimer && s) {
        // Stopped at its first tick, so the queued answer is given once.
        killTimer(w, kAnswerTimer);
        finish(w, s->pending);
      }
      return 0;
    case msg::close:
      // Notes the answer and does not pass the message on to defaultWindowProc, which leaves
      // destroying the window to messageBox.
      if (s) finish(w, s->escapeButton);
      return 0;
    default: return defaultWindowProc(w, message, wp, lp);
  }
}

void ensureClass() {
  if (classInfo(kBoxClass)) return;
  WindowClass wc;
  wc.name = kBoxClass;
  wc.proc = boxProc;
  wc.style = cs::saveBits;
  wc.background = kFace;
  wc.cursor = standardCursor(CursorKind::arrow);
  registerClass(wc);
}

// Disables what the box makes modal; returns the windows to enable again.
std::vector<Window> disableForBox(Window owner, unsigned type) {
  std::vector<Window> targets;
  const unsigned modal = type & mb::modalMask;
  if (modal == mb::applicationModal) {
    if (owner != kNoWindow) targets.push_back(topLevelOf(owner));
  } else {
    std::lock_guard lock(registry().mutex);
    ThreadQueue* mine = &myQueue();
    for (Window t : registry().topLevels)
      if (WindowData* d = find(t); d && (modal == mb::systemModal || d->queue == mine))
        targets.push_back(t);
  }
  std::vector<Window> disabled;
  // Windows that were already disabled are left out of the result, so closing a nested box does
  // not enable what an outer box still holds disabled.
  for (Window t : targets)
    if (isWindow(t) && isEnabled(t)) {
      enableWindow(t, false);
      disabled.push_back(t);
    }
  return disabled;
}

}  // namespace

namespace detail {
void resetMessageBoxes() {
  std::lock_guard lock(registry().mutex);
  boxes() = BoxQueue{};
}
}  // namespace detail

int messageBox(Window owner, std::string_view text, std::string_view caption, unsigned type) {
  BoxState s;
  s.buttons = buttonsOf(type);
  const std::size_t def = (type & mb::defaultThird) ? 2 : (type & mb::defaultSecond) ? 1 : 0;
  // The flag may ask for a button the box lacks: defaultThird on a Yes/No box gives min(2, 1) = 1,
  // which is No.
  s.defaultButton = s.buttons[std::min(def, s.buttons.size() - 1)];
  const bool hasCancel =
      std::find(s.buttons.begin(), s.buttons.end(), id::cancel) != s.buttons.end();
  // Yes/No is the only set with several buttons and no Cancel, so the last case is No.
  s.escapeButton = hasCancel ? id::cancel : s.buttons.size() == 1 ? id::ok : id::no;

  std::optional<Answer> answer;
  std::size_t shownIndex;
  {
    std::lock_guard lock(registry().mutex);
    auto& b = boxes();
    // Recorded at once with answer 0, so a box that is still open already shows in the list;
    // record fills in the result.
    b.shown.push_back({std::string(text), std::string(caption), type, owner, 0});
    shownIndex = b.shown.size() - 1;
    if (!b.answers.empty()) {
      answer = b.answers.front();
      b.answers.pop_front();
      b.unansweredRepeats = 0;
    }
  }
  auto record = [&](int result) {
    std::lock_guard lock(registry().mutex);
    boxes().shown[shownIndex].answer = result;
    return result;
  };
  const bool headless = backend().name() == "headless";
  // A queued answer opens the real window even when headless, so it passes through the message
  // loop and the modal handling.
  if (!answer && headless) {
    int repeats = 0;
    {
      std::lock_guard lock(registry().mutex);
      auto& b = boxes();
      std::string key = std::string(caption) + '\n' + std::string(text);
      // The first showing counts as 1. A Retry/Cancel box with Retry as default thus returns Retry
      // 99 times and Cancel from the hundredth on, until another box or a queued answer breaks the
      // run.
      b.unansweredRepeats = key == b.lastUnanswered ? b.unansweredRepeats + 1 : 1;
      b.lastUnanswered = std::move(key);
      repeats = b.unansweredRepeats;
    }
    if (repeats >= kMaxUnansweredRepeats) {
      // Printed on the hundredth showing alone; later repeats in the same run return silently.
      if (repeats == kMaxUnansweredRepeats)
        std::fprintf(stderr,
                     "message box \"%.*s\": %.*s shown %d times with no one to answer"
                     " -> escape button\n",
                     static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data(), repeats);
      return record(s.escapeButton);
    }
    std::fprintf(stderr, "message box \"%.*s\": %.*s -> default button\n",
                 static_cast<int>(caption.size()), caption.data(), static_cast<int>(text.size()),
                 text.data());
    return record(s.defaultButton);
  }

  ensureClass();
  const int n = static_cast<int>(s.buttons.size());
  s.icon = type & mb::iconMask;
  const int textLeft = kMargin + (s.icon ? kIconSize + kMargin : 0);
  s.lines = ui::wrapText(text, kMaxTextWidth);
  int textW = 0;
  for (const auto& l : s.lines) textW = std::max(textW, ui::textWidth(l));
  const int textH = static_cast<int>(s.lines.size()) * ui::lineHeight();
  const int bodyH = std::max(textH, s.icon ? kIconSize : 0);
  // The widest of three needs. Three buttons take 3 * 75 + 4 * 8 = 257, so with short text the
  // minimum of 300 holds.
  const int clientW =
      std::max({kMinClientWidth, n * kButtonWidth + (n + 1) * kGap, textLeft + textW + kMargin});
  const int clientH = kMargin + bodyH + kMargin + kButtonHeight + kGap;
  s.textRect = {textLeft, kMargin + (bodyH - textH) / 2, clientW - kMargin,
                kMargin + (bodyH - textH) / 2 + textH};
  for (int i = 0; i < n; ++i) {
    // Centres the row: two buttons and their gap are 158 wide, so in a width of 300 they start at
    // 71 and 71 + 83 = 154.
    const int left =
        (clientW - (n * kButtonWidth + (n - 1) * kGap)) / 2 + i * (kButtonWidth + kGap);
    s.rects.push_back({left, clientH - kGap - kButtonHeight, left + kButtonWidth, clientH - kGap});
  }
  const std::uint32_t style = ws::popup | ws::caption | ws::systemMenu;
  const Rect outer = adjustWindowRect({0, 0, clientW, clientH}, style, false, wsx::modalFrame);
  const int sw = systemMetric(Metric::screenWidth), sh = systemMetric(Metric::screenHeight);
  const Window previousActive = activeWindow();
  // Must come before createWindow: a system or task modal box could otherwise find itself among
  // the top-level windows and be disabled with them.
  const std::vector<Window> disabled = disableForBox(owner, type);

  CreateParams p;
  p.className = kBoxClass;
  p.title = std::string(caption);
  p.style = style;
  p.exStyle = wsx::modalFrame | wsx::topMost;
  p.x = (sw - outer.width()) / 2;
  p.y = (sh - outer.height()) / 2;
  p.width = outer.width();
  p.height = outer.height();
  p.parent = owner;
  const Window box = createWindow(p);
  // Stands if the window cannot be created; the disabled windows are still enabled again below.
  int result = s.defaultButton;
  bool quit = false;
  int quitCode = 0;
  if (box != kNoWindow) {
    // Set before the box is shown and the timer started, since painting, keys and the timer all
    // work on this state.
    setUserData(box, reinterpret_cast<std::uintptr_t>(&s));
    showWindow(box, sw::normal);
    setFocus(box);
    if (answer) {
      s.pending = answer->button;
      // The answer travels through the timer and boxProc even with a delay of 0, so it ends the
      // loop the same way a click does.
      setTimer(box, kAnswerTimer, answer->afterMs);
    }
    Message m;
    // Handlers of other windows run from here too, and one of them may destroy the box; the loop
    // then ends without done, and the result is the escape button.
    while (!s.done && isWindow(box)) {
      // A quit message ends the box with its escape button. It has been taken off the queue here,
      // so it is posted again after the clean-up for the caller's own loop.
      if (!getMessage(m)) {
        quit = true;
        quitCode = static_cast<int>(m.wparam);
        s.result = s.escapeButton;
        break;
      }
      translateMessage(m);
      dispatchMessage(m);
    }
    result = s.done || quit ? s.result : s.escapeButton;
    if (isWindow(box)) {
      // The state is about to go out of scope, so the window lets go of it before the messages of
      // its destruction arrive.
      setUserData(box, 0);
      destroyWindow(box);
    }
  }
  // A window may have been destroyed while the box was up, hence the check. Enabling comes before
  // activation, so that the window active before can take input again by then.
  for (Window w : disabled)
    if (isWindow(w)) enableWindow(w, true);
  if (isWindow(previousActive)) setActiveWindow(previousActive);
  if (quit) postQuitMessage(quitCode);
  return record(result);
}

namespace test {

// Queue it before the box opens: messageBox takes an answer only at its start, so a later one goes
// to the next box. The button is returned as given.
void answerMessageBox(int button, unsigned afterMs) {
  std::lock_guard lock(registry().mutex);
  boxes().answers.push_back({button, afterMs});
}

std::vector<ShownMessageBox> shownMessageBoxes() {
  std::lock_guard lock(registry().mutex);
  return boxes().shown;
}

// Clears the record only; queued answers and the count of repeats stay, whereas resetMessageBoxes
// drops them as well.
void forgetShownMessageBoxes() {
  std::lock_guard lock(registry().mutex);
  boxes().shown.clear();
}

}  // namespace test

}  // namespace pl
