// The dialog manager: templates made into windows, the modal loop, the
// dialog keyboard and the item helpers.
#include "platform/dialogs/dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/controls/button.h"
#include "platform/controls/control_kit.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog_answers.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/window/cursor.h"
#include "platform/window/metrics.h"
#include "platform/window/test.h"

namespace pl {

namespace {

using namespace controls;

// Builds a window and its child controls from a template, runs it modally or hands it back
// modeless, and moves focus and presses buttons for dialog keys. makeDialog creates both kinds and
// stores a DialogState per window in states(), which the window procedure, the modal loop and the
// keyboard code look up by handle. Input read by dialogBox goes first to isDialogMessage, and what
// that refuses is translated and dispatched. Presses of OK or Cancel become command messages that
// end the dialog unless its procedure handles them. Since a handler can destroy the dialog, state
// must be looked up again after calling one.
constexpr char kDialogClass[] = "#dialog";
constexpr std::uintptr_t kAnswerTimer = 0x7D1A;

// Exists from just after the window is created until msg::finalDestroy, so messages sent during
// creation find none. It owns the font, which is deleted along with it.
struct DialogState {
  DialogProc proc;
  LParam param = 0;
  Hfont font = 0;
  // Pixels per 4 horizontal and 8 vertical units, used as it stands when the font cannot be
  // measured.
  Size base{6, 13};
  bool modal = false;
  // Ends the modal loop at its next test; the window and this state outlive it so that the result
  // can still be read.
  bool ended = false;
  LResult result = 0;
  int defaultId = id::ok;
  // The control that gets the focus back when the dialog window itself is focused again.
  Window lastFocus = kNoWindow;
  std::function<void(Window)> pendingAnswer;
};

StateTable<DialogState>& states() {
  static StateTable<DialogState> t;
  return t;
}

// The controls of the dialog in creation order.
std::vector<Window> itemsOf(Window dialog) {
  // Handles are sorted by value, so tab order, group order and mnemonic search all rest on rising
  // handles.
  std::vector<Window> all = childrenOf(dialog);
  std::sort(all.begin(), all.end());
  return all;
}

// The direct child of the dialog that holds w (w itself for a control).
Window itemHolding(Window dialog, Window w) {
  while (w != kNoWindow && parentOf(w) != dialog) w = parentOf(w);
  // kNoWindow when the walk runs out of parents, which callers take to mean that w lies outside
  // the dialog.
  return w;
}

unsigned codeOf(Window w) {
  return w == kNoWindow ? 0u : static_cast<unsigned>(sendMessage(w, ctl::getDialogCode, 0, 0));
}

bool usable(Window w) { return isWindow(w) && isVisible(w) && isEnabled(w); }

// Check boxes and radio buttons share the button class, so the kind bits of the style decide.
bool isPushButton(Window w) {
  return classNameOf(w) == controlClass::button &&
         ((styleOf(w) & bs::kindMask) == bs::pushButton ||
          (styleOf(w) & bs::kindMask) == bs::defPushButton);
}

// Gives one push button the default look and takes it from the others, sending only where the kind
// differs. With kNoWindow no button keeps the look.
void setDefaultLook(Window dialog, Window button) {
  for (Window c : itemsOf(dialog)) {
    if (!isPushButton(c)) continue;
    const std::uint32_t want = c == button ? bs::defPushButton : bs::pushButton;
    if ((styleOf(c) & bs::kindMask) != want) sendMessage(c, bm::setStyle, want, 1);
  }
}

DialogState* stateOf(Window dialog) { return states().find(dialog); }

// Ends a dialog (modal: the loop destroys it; modeless: now).
void finish(Window dialog, LResult result) {
  // Nothing may use s after destroyWindow, because destruction erases the state.
  DialogState* s = stateOf(dialog);
  if (!s) return;
  s->ended = true;
  s->result = result;
  if (!s->modal) destroyWindow(dialog);
}

void pressButton(Window dialog, int id) {
  const Window b = dialogItem(dialog, id);
  // A disabled button blocks its key, but a missing one does not: Escape still sends the Cancel
  // command in a dialog without such a button.
  if (b != kNoWindow && !isEnabled(b)) return;
  sendMessage(dialog, msg::command, makeWParam(id, bn::clicked), static_cast<LParam>(b));
}

LResult dialogWindowProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  DialogState* s = stateOf(w);
  // makeDialog calls the procedure for ctl::initDialog itself, and final destruction is kept from
  // it so that its answer cannot stop the state from being released.
  if (s && s->proc && m != ctl::initDialog && m != msg::finalDestroy) {
    const DialogProc proc = s->proc;  // the procedure may end the dialog
    const LResult r = proc(w, m, wp, lp);
    if (r) return r;
    // The procedure may have destroyed a modeless dialog, which leaves the old pointer dangling.
    s = stateOf(w);
    if (!s) return 0;
  }
  switch (m) {
    case msg::finalDestroy:
      if (s) {
        if (s->font) deleteObject(s->font);
        states().erase(w);
      }
      return 0;
    case msg::close: pressButton(w, id::cancel); return 0;
    case msg::command: {
      const int id = loWord(wp);
      // Reached only when the procedure returned 0, so a dialog without its own handling still
      // closes, with the button's id as result.
      if (s && hiWord(wp) == bn::clicked && (id == id::ok || id == id::cancel)) finish(w, id);
      return 0;
    }
    case dm::getDefaultId:
      // The id is in the low word and the marker in the high word, so an answer of 0 means there
      // is no dialog state.
      return s ? static_cast<LResult>(makeLong(s->defaultId, dm::kHasDefault)) : 0;
    case dm::setDefaultId:
      if (s) {
        s->defaultId = static_cast<int>(wp);
        const Window f = itemHolding(w, focusWindow());
        // A focused push button keeps the default look; the new default gets it once the focus
        // moves to another kind of control.
        if (!isPushButton(f)) setDefaultLook(w, dialogItem(w, s->defaultId));
      }
      return 1;
    case msg::setFocus: {
      // The remembered control is used only if it still exists inside this dialog; otherwise the
      // first tab stop is taken.
      Window target = s && isWindow(s->lastFocus) && itemHolding(w, s->lastFocus) != kNoWindow
                          ? s->lastFocus
                          : nextDialogTabItem(w, kNoWindow, false);
      if (target != kNoWindow) setFocus(target);
      return 0;
    }
    case msg::activate:
      if (loWord(wp) == active::inactive) {
        // Saved while the focus is still inside, so that reactivation can return to the same
        // control.
        if (s && itemHolding(w, focusWindow()) != kNoWindow) s->lastFocus = focusWindow();
        return 0;
      }
      return defaultWindowProc(w, m, wp, lp);
    case msg::rightDown:
    case msg::leftDown: return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

void ensureClass() {
  registerControlClasses();
  if (classInfo(kDialogClass)) return;
  WindowClass wc;
  wc.name = kDialogClass;
  wc.proc = dialogWindowProc;
  wc.style = cs::saveBits;
  wc.background = getSysColour(SysColour::ButtonFace);
  wc.cursor = standardCursor(CursorKind::arrow);
  registerClass(wc);
}

Window makeDialog(const DialogTemplate& t, Window owner, DialogProc proc, LParam param,
                  bool modal) {
  ensureClass();
  LogFont lf;
  // Points to pixels at 96 per inch, where 36 rounds to the nearest: 8 points give -(768 + 36) /
  // 72 = -11.
  lf.height = -(t.fontPoints * 96 + 36) / 72;
  lf.faceName = t.fontFace;
  const Hfont font = createFont(lf);
  Size base{6, 13};
  if (Size measured; font && dialogFontSize(font, measured) && measured.width > 0) base = measured;
  // With a base of 6 by 13, a template of 200 by 100 units gets a client area of 300 by 162
  // pixels, the fraction being dropped.
  auto px = [&](int u) { return u * base.width / 4; };
  auto py = [&](int u) { return u * base.height / 8; };

  const Rect client{0, 0, px(t.width), py(t.height)};
  const Rect outer = adjustWindowRect(client, t.style, false, t.exStyle);
  int x = 0, y = 0;
  if (t.centred) {
    Rect area{0, 0, systemMetric(Metric::screenWidth), systemMetric(Metric::screenHeight)};
    if (owner != kNoWindow && isWindow(owner)) area = windowRect(topLevelOf(owner));
    x = area.left + (area.width() - outer.width()) / 2;
    y = area.top + (area.height() - outer.height()) / 2;
  } else {
    Point origin{};
    if (owner != kNoWindow && isWindow(owner)) origin = clientToScreen(owner, {0, 0});
    // Adding the frame's offset puts the client area, not the outer corner, at the template's
    // position.
    x = origin.x + px(t.x) + outer.left;
    y = origin.y + py(t.y) + outer.top;
  }
  CreateParams p;
  p.className = kDialogClass;
  p.title = t.title;
  // Kept hidden until the controls exist and the procedure has initialised them.
  p.style = t.style & ~ws::visible;
  p.exStyle = t.exStyle;
  p.x = x;
  p.y = y;
  p.width = outer.width();
  p.height = outer.height();
  p.parent = owner != kNoWindow ? topLevelOf(owner) : kNoWindow;
  const Window dlg = createWindow(p);
  if (dlg == kNoWindow) {
    // No state owns the font yet, so it has to be deleted here.
    if (font) deleteObject(font);
    return kNoWindow;
  }
  DialogState& s = states().make(dlg);
  s.proc = std::move(proc);
  s.param = param;
  s.font = font;
  s.base = base;
  s.modal = modal;
  for (const DialogItem& it : t.items) {
    CreateParams c;
    c.className = it.className;
    c.title = it.text;
    c.style = it.style | ws::child | ws::visible;
    c.exStyle = it.exStyle;
    c.x = px(it.x);
    c.y = py(it.y);
    c.width = px(it.width);
    c.height = py(it.height);
    c.parent = dlg;
    c.id = it.id;
    const Window cw = createWindow(c);
    // A control that cannot be created is left out and the rest of the dialog is still built.
    if (cw == kNoWindow) continue;
    sendMessage(cw, ctl::setFont, font, 0);
    // If several items have the default style, the last one sets the default id.
    if (isPushButton(cw) && (it.style & bs::kindMask) == bs::defPushButton) s.defaultId = it.id;
  }
  const Window first = nextDialogTabItem(dlg, kNoWindow, false);
  LResult wantFocus = 1;
  if (s.proc) {
    // A copy, because the procedure may end the dialog and so erase the stored one while it runs.
    const DialogProc init = s.proc;
    wantFocus = init(dlg, ctl::initDialog, static_cast<WParam>(first), param);
  }
  // Ending a modeless dialog during initialisation destroys it at once; a modal one stays as a
  // window with ended set, and its loop is then never entered.
  if (!isWindow(dlg)) return kNoWindow;
  if (t.style & ws::visible || modal) showWindow(dlg, sw::normal);
  if (wantFocus && first != kNoWindow)
    focusDialogItem(dlg, first);
  else if (wantFocus)
    setFocus(dlg);
  return dlg;
}

}  // namespace

Window createDialog(const DialogTemplate& t, Window owner, DialogProc proc, LParam param) {
  return makeDialog(t, owner, std::move(proc), param, false);
}

LResult dialogBox(const DialogTemplate& t, Window owner, DialogProc proc, LParam param) {
  const std::size_t shown = dialogs::recordShown(t.title, owner);
  const Window previousActive = activeWindow();
  const Window ownerTop = owner != kNoWindow && isWindow(owner) ? topLevelOf(owner) : kNoWindow;
  // Remembered so that an owner already disabled, for instance by an outer modal dialog, is not
  // enabled when this one closes.
  const bool ownerWasEnabled = ownerTop != kNoWindow && isEnabled(ownerTop);
  DialogTemplate modalTemplate = t;
  const Window dlg = makeDialog(modalTemplate, owner, std::move(proc), param, true);
  if (dlg == kNoWindow) {
    dialogs::recordResult(shown, -1);
    return -1;
  }
  // Done only after creation succeeded, so the failure return above has nothing to undo.
  if (ownerWasEnabled) enableWindow(ownerTop, false);
  DialogState* s = stateOf(dlg);
  if (auto answer = dialogs::takeAnswer()) {
    s->pendingAnswer = answer->action;
    setTimer(dlg, kAnswerTimer, answer->afterMs, nullptr);
  }
  const bool headless = std::string_view(test::backendName()) == "headless";
  bool quit = false;
  int quitCode = 0;
  Message m;
  // The state is looked up on each pass, since any handled message may have destroyed the window.
  while (isWindow(dlg) && (s = stateOf(dlg)) && !s->ended) {
    bool got;
    // While a prepared answer is pending the loop waits in getMessage for its timer; after that,
    // an empty queue means Cancel.
    if (headless && !s->pendingAnswer) {
      got = peekMessage(m);
      if (!got) {
        std::fprintf(stderr, "dialog \"%s\": nobody to answer -> Cancel\n", t.title.c_str());
        pressButton(dlg, id::cancel);
        // Cancel may be disabled or its command handled without ending the dialog; this makes sure
        // the loop stops.
        if (isWindow(dlg) && (s = stateOf(dlg)) && !s->ended) finish(dlg, id::cancel);
        continue;
      }
    } else {
      got = getMessage(m);
      if (!got) {
        // The quit message was taken from the queue here, so it is posted again after the clean-up
        // for the caller's loop.
        quit = true;
        quitCode = static_cast<int>(m.wparam);
        finish(dlg, id::cancel);
        break;
      }
    }
    if (m.window == dlg && m.id == msg::timer && m.wparam == kAnswerTimer) {
      killTimer(dlg, kAnswerTimer);
      // Moved out before the call, because the action may end the dialog and erase the state that
      // held it.
      auto action = std::move(s->pendingAnswer);
      s->pendingAnswer = nullptr;
      if (action) action(dlg);
      continue;
    }
    if (isDialogMessage(dlg, m)) continue;
    translateMessage(m);
    dispatchMessage(m);
  }
  // Stands if the window was destroyed without endDialog, when no state is left to ask.
  LResult result = id::cancel;
  if ((s = stateOf(dlg))) result = s->result;
  if (isWindow(dlg)) destroyWindow(dlg);
  if (ownerWasEnabled && isWindow(ownerTop)) enableWindow(ownerTop, true);
  if (isWindow(previousActive)) setActiveWindow(previousActive);
  if (quit) postQuitMessage(quitCode);
  dialogs::recordResult(shown, result);
  return result;
}

bool endDialog(Window dialog, LResult result) {
  if (!stateOf(dialog)) return false;
  finish(dialog, result);
  return true;
}

bool isDialog(Window w) { return stateOf(w) != nullptr; }

LParam dialogParam(Window dialog) {
  DialogState* s = stateOf(dialog);
  return s ? s->param : 0;
}

Window dialogItem(Window dialog, int id) { return childWithId(dialog, id); }

bool setDialogItemText(Window dialog, int id, std::string_view text) {
  const Window c = dialogItem(dialog, id);
  return c != kNoWindow && setWindowText(c, text);
}

std::string dialogItemText(Window dialog, int id) { return windowText(dialogItem(dialog, id)); }

bool setDialogItemInt(Window dialog, int id, int value) {
  return setDialogItemText(dialog, id, std::to_string(value));
}

int dialogItemInt(Window dialog, int id, bool& ok) {
  const std::string t = dialogItemText(dialog, id);
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  // The whole text must be used up: "12" gives 12, while "12a" and an empty field give 0 with ok
  // false.
  ok = !t.empty() && end && *end == '\0';
  return ok ? static_cast<int>(v) : 0;
}

bool checkDialogButton(Window dialog, int id, int check) {
  const Window c = dialogItem(dialog, id);
  if (c == kNoWindow) return false;
  sendMessage(c, bm::setCheck, static_cast<WParam>(check), 0);
  return true;
}

int isDialogButtonChecked(Window dialog, int id) {
  const Window c = dialogItem(dialog, id);
  return c == kNoWindow ? 0 : static_cast<int>(sendMessage(c, bm::getCheck, 0, 0));
}

// Ids without a control are skipped, and an id outside the range clears every button in it.
bool checkRadioButton(Window dialog, int first, int last, int id) {
  for (int i = first; i <= last; ++i)
    if (const Window c = dialogItem(dialog, i); c != kNoWindow)
      sendMessage(c, bm::setCheck, i == id ? bst::checked : bst::unchecked, 0);
  return true;
}

LResult sendDialogItemMessage(Window dialog, int id, std::uint32_t message, WParam wp, LParam lp) {
  return sendMessage(dialogItem(dialog, id), message, wp, lp);
}

Window nextDialogTabItem(Window dialog, Window from, bool previous) {
  std::vector<Window> items = itemsOf(dialog);
  if (items.empty()) return kNoWindow;
  if (previous) std::reverse(items.begin(), items.end());
  const Window at = itemHolding(dialog, from);
  auto it = std::find(items.begin(), items.end(), at);
  // An unknown starting point counts as the last entry, so the search begins at index 0: the first
  // control, or the last one when reversed.
  const std::size_t start =
      it == items.end() ? items.size() - 1 : static_cast<std::size_t>(it - items.begin());
  // Running k up to the size tries the starting control last, so a sole tab stop returns itself.
  for (std::size_t k = 1; k <= items.size(); ++k) {
    const Window c = items[(start + k) % items.size()];
    if ((styleOf(c) & ws::tabStop) && usable(c)) return c;
  }
  return kNoWindow;
}

Window nextDialogGroupItem(Window dialog, Window from, bool previous) {
  const std::vector<Window> items = itemsOf(dialog);
  const Window at = itemHolding(dialog, from);
  const auto pos = std::find(items.begin(), items.end(), at);
  if (pos == items.end()) return kNoWindow;
  // A group runs from a control with ws::group up to the next such control. In A(group) B C
  // D(group), starting from B gives A to C, and going on from C wraps to A.
  auto first = pos;
  while (first != items.begin() && !(styleOf(*first) & ws::group)) --first;
  auto last = pos + 1;
  while (last != items.end() && !(styleOf(*last) & ws::group)) ++last;
  std::vector<Window> group(first, last);
  if (previous) std::reverse(group.begin(), group.end());
  const auto me = std::find(group.begin(), group.end(), at);
  for (std::size_t k = 1; k <= group.size(); ++k) {
    const Window c = group[(static_cast<std::size_t>(me - group.begin()) + k) % group.size()];
    // Labels are passed over, but ws::tabStop is not required, so arrows reach buttons that Tab
    // skips.
    if (usable(c) && !(codeOf(c) & dlgc::staticText)) return c;
  }
  return at;
}

void focusDialogItem(Window dialog, Window control) {
  if (control == kNoWindow) return;
  DialogState* s = stateOf(dialog);
  if (isPushButton(control))
    setDefaultLook(dialog, control);
  else if (s)
    setDefaultLook(dialog, dialogItem(dialog, s->defaultId));
  // Selects the whole text, so that typing replaces the old value.
  if (codeOf(control) & dlgc::hasSetSel)
    sendMessage(control, em::setSel, 0, static_cast<LParam>(-1));
  setFocus(control);
  if (s) s->lastFocus = control;
}

Rect mapDialogRect(Window dialog, const Rect& u) {
  const Size b = dialogBaseUnits(dialog);
  // Each edge is scaled and truncated separately: at 6 by 13, {4, 8, 8, 16} becomes {6, 13, 12,
  // 26}.
  return {u.left * b.width / 4, u.top * b.height / 8, u.right * b.width / 4,
          u.bottom * b.height / 8};
}

Size dialogBaseUnits(Window dialog) {
  DialogState* s = stateOf(dialog);
  return s ? s->base : Size{6, 13};
}

namespace {

// The control whose text marks the letter; a label hands over to the next
// control that takes the focus.
Window mnemonicTarget(Window dialog, char letter) {
  const std::vector<Window> items = itemsOf(dialog);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Window c = items[i];
    // Hidden controls never match. A disabled one that is no label is passed over, so a later
    // control with the same letter can still be found.
    if (!isVisible(c) || mnemonicOf(windowText(c)) != letter) continue;
    const unsigned code = codeOf(c);
    if (code & dlgc::staticText) {
      for (std::size_t k = i + 1; k < items.size(); ++k)
        if (usable(items[k]) && !(codeOf(items[k]) & dlgc::staticText)) return items[k];
      // A label with nothing focusable after it ends the search, even if a later control marks the
      // same letter.
      return kNoWindow;
    }
    if (usable(c)) return c;
  }
  return kNoWindow;
}

bool useMnemonic(Window dialog, unsigned ch) {
  if (ch < 32 || ch > 255) return false;
  // Lowered before comparing, so Shift and Caps Lock make no difference.
  const char letter = static_cast<char>(std::tolower(static_cast<int>(ch)));
  const Window target = mnemonicTarget(dialog, letter);
  if (target == kNoWindow) return false;
  const unsigned code = codeOf(target);
  focusDialogItem(dialog, target);
  // Buttons are clicked as well as focused; other controls only get the focus.
  if (code & dlgc::button) sendMessage(target, bm::click, 0, 0);
  return true;
}

}  // namespace

bool isDialogMessage(Window dialog, const Message& m) {
  if (!isWindow(dialog) || (m.window != dialog && itemHolding(dialog, m.window) == kNoWindow))
    return false;
  if (!isEnabled(dialog)) return false;
  const Window focus = focusWindow();
  const Window item = itemHolding(dialog, focus);
  // Asked of the focused window itself, which may lie deeper than the dialog's direct child, while
  // movement starts from that child.
  const unsigned code = item != kNoWindow ? codeOf(focus) : 0u;
  const int k = static_cast<int>(m.wparam);
  switch (m.id) {
    case msg::keyDown: {
      // Tested before any key, so such a control receives even Enter and Escape.
      if (code & dlgc::wantAllKeys) return false;
      const bool shift = isKeyDown(key::shift);
      switch (k) {
        case key::tab: {
          if (code & dlgc::wantTab) return false;
          const Window next = nextDialogTabItem(dialog, item, shift);
          if (next != kNoWindow) focusDialogItem(dialog, next);
          return true;
        }
        case key::left:
        case key::up:
        case key::right:
        case key::down: {
          if (code & dlgc::wantArrows) return false;
          const Window next = nextDialogGroupItem(dialog, item, k == key::left || k == key::up);
          if (next != kNoWindow && next != item) {
            focusDialogItem(dialog, next);
            // Only automatic radio buttons are clicked by arrow movement; other controls in the
            // group are just focused.
            if ((codeOf(next) & dlgc::radioButton) &&
                (styleOf(next) & bs::kindMask) == bs::autoRadioButton)
              sendMessage(next, bm::click, 0, 0);
          }
          return true;
        }
        case key::enter: {
          DialogState* s = stateOf(dialog);
          int id = s ? s->defaultId : id::ok;
          // A focused push button wins over the default id, matching the look that focusDialogItem
          // gives it.
          if (item != kNoWindow && isPushButton(item) && usable(item)) id = idOf(item);
          pressButton(dialog, id);
          return true;
        }
        case key::escape: pressButton(dialog, id::cancel); return true;
        default: return false;
      }
    }
    case msg::character:
      // Enter, Escape and Tab act on key down, so their characters are swallowed unless the
      // control wants all keys.
      if (k == '\r' || k == 27 || k == '\t') return !(code & dlgc::wantAllKeys);
      if (code & dlgc::wantChars) return false;
      return useMnemonic(dialog, static_cast<unsigned>(k));
    // Not checked against wantChars, so Alt with a letter works even while a text field has the
    // focus.
    case msg::sysCharacter: return useMnemonic(dialog, static_cast<unsigned>(k));
    default: return false;
  }
}

}  // namespace pl
