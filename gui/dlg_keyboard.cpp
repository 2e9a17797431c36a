// Tab order, arrow groups, Enter and the default button, Escape and the
// mnemonics of the toolkit's dialogs.
#include "gui/dlg_keyboard.h"

#include <cctype>

#include "base/engine_reset.h"
#include "gui/dlg_events.h"
#include "gui/dlg_values.h"
#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/window/window.h"

namespace {

bool g_rightClickBlocked = false;

constexpr int kEnterClickX = 3;
constexpr int kEnterClickY = 3;
constexpr int kLastControlCharacter = 31;
constexpr int kDelete = 127;

struct Place {
  int row = -1;
  int position = -1;
};

// The first focus entry of any row with the handle.
Place focusPlace(GxHandle handle) {
  if (!handle) return {};
  for (int i = 0; i < dlgTable.count; ++i) {
    const Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (std::size_t j = 0; j < r->focus.size(); ++j) {
      if (r->focus[j].window == handle) return {i, static_cast<int>(j)};
    }
  }
  return {};
}

Dlg_Push_Button* buttonOfHandle(Dlg_Row& r, GxHandle handle) {
  for (Dlg_Push_Button& b : r.pushButtons) {
    if (b.window == handle) return &b;
  }
  return nullptr;
}

Dlg_Push_Button* currentDefault(Dlg_Row& r) {
  for (Dlg_Push_Button& b : r.pushButtons) {
    if (b.flags == kDlgButtonDefault) return &b;
  }
  return nullptr;
}

// The window or one of its controls has the keyboard focus.
bool holdsFocus(pl::Window window) {
  for (pl::Window w = pl::focusWindow(); w != pl::kNoWindow; w = pl::parentOf(w))
    if (w == window) return true;
  return false;
}

void makePlain(Dlg_Push_Button& b) {
  dlgSetButtonStyle(b.window, 0);
  b.flags = 0;
}

void makeDefault(Dlg_Push_Button& b) {
  dlgSetButtonStyle(b.window, kDlgButtonDefault);
  b.flags = kDlgButtonDefault;
}

// The default follows the focus onto a push button, and goes back to the
// designated one when the focus leaves the push buttons.
void followFocus(Dlg_Row& r, int targetKind, GxHandle target, int leftKind) {
  if (targetKind == kDlgPushButton) {
    Dlg_Push_Button* current = currentDefault(r);
    Dlg_Push_Button* next = buttonOfHandle(r, target);
    if (current && next && next != current) {
      makePlain(*current);
      makeDefault(*next);
    }
    return;
  }
  if (leftKind != kDlgPushButton || r.defaultButton < 0 ||
      r.defaultButton >= static_cast<int>(r.pushButtons.size()))
    return;
  Dlg_Push_Button* current = currentDefault(r);
  Dlg_Push_Button& designated = r.pushButtons[static_cast<std::size_t>(r.defaultButton)];
  if (current && current != &designated) {
    makePlain(*current);
    makeDefault(designated);
  }
}

void giveFocus(int kind, GxHandle target) {
  if (kind == kDlgEdit) pl::sendMessage(yv::toWindow(target), pl::em::setSel, 0, -1);
  pl::setFocus(yv::toWindow(target));
}

// A disabled or hidden control cannot take the keyboard: a focus moved onto
// one would stay there, since it gets no keys to move on with. (Hidden is the
// control's own state: a dialog not shown yet still has its order.)
bool canTakeFocus(GxHandle handle) {
  const pl::Window w = yv::toWindow(handle);
  return pl::isEnabled(w) && (pl::styleOf(w) & pl::ws::visible) != 0;
}

int focusKindOf(const Dlg_Row& r, GxHandle handle) {
  for (const Dlg_Focus_Entry& e : r.focus) {
    if (e.window == handle) return e.kind;
  }
  return 0;
}

}  // namespace

std::int64_t dlgTabFocus(GxHandle handle, int direction) {
  Place at = focusPlace(handle);
  if (at.row < 0) return kDlgNotInFocusList;
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(at.row)];
  const int n = static_cast<int>(r.focus.size());
  const int leftKind = r.focus[static_cast<std::size_t>(at.position)].kind;
  int j = at.position;
  Dlg_Focus_Entry target{};
  // At most one round: a row whose every other entry is passed over keeps
  // the focus where it is.
  for (int step = 0; step < n; ++step) {
    int t = direction == kDlgBackward ? (j + n - 1) % n : (j + 1) % n;
    target = r.focus[static_cast<std::size_t>(t)];
    if (t != at.position && !canTakeFocus(target.window)) {
      j = t;
      continue;
    }
    if (target.kind == kDlgPushButton && currentDefault(r) != nullptr) {
      Dlg_Push_Button* b = buttonOfHandle(r, target.window);
      if (b && (b->flags & kDlgButtonSkipped) && b->flags != kDlgButtonDefault) {
        j = t;
        continue;
      }
    }
    break;
  }
  if (target.window == 0) return kDlgNotInFocusList;
  followFocus(r, target.kind, target.window, leftKind);
  giveFocus(target.kind, target.window);
  return target.window;
}

void dlgSetArrowGroups(int row, int count, const GxHandle* data) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return;
  r->arrowGroups.clear();
  if (data == nullptr) return;
  std::size_t k = 0;
  for (int g = 0; g < count; ++g) {
    int n = static_cast<int>(data[k++]);
    std::vector<GxHandle> group;
    for (int i = 0; i < n; ++i) group.push_back(data[k++]);
    r->arrowGroups.push_back(std::move(group));
  }
}

std::int64_t dlgArrowFocus(GxHandle handle, int direction) {
  if (!handle) return kDlgNotInFocusList;
  for (int i = 0; i < dlgTable.count; ++i) {
    Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (const std::vector<GxHandle>& group : r->arrowGroups) {
      const int n = static_cast<int>(group.size());
      for (int k = 1; k <= n; ++k) {
        if (group[static_cast<std::size_t>(k - 1)] != handle) continue;
        // The next member that can take the focus; the handle itself when
        // none can.
        GxHandle target = handle;
        for (int step = 1, m = k; step < n; ++step) {
          m = direction == kDlgBackward ? (n + m - 2) % n + 1 : m % n + 1;
          const GxHandle candidate = group[static_cast<std::size_t>(m - 1)];
          if (canTakeFocus(candidate)) {
            target = candidate;
            break;
          }
        }
        pl::setFocus(yv::toWindow(target));
        int targetKind = focusKindOf(*r, target);
        if (targetKind != 0) followFocus(*r, targetKind, target, focusKindOf(*r, handle));
        return target;
      }
    }
  }
  return kDlgNotInFocusList;
}

int dlgEnterKey(GxHandle handle) {
  Place at = focusPlace(handle);
  if (at.row < 0) return kDlgNotInFocusList;
  pl::Window dialog = pl::parentOf(yv::toWindow(handle));
  pl::postMessage(dialog, pl::msg::leftDown, pl::mk::left,
                  pl::makeLParam(kEnterClickX, kEnterClickY));
  pl::postMessage(dialog, pl::msg::leftUp, 0, pl::makeLParam(kEnterClickX, kEnterClickY));
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(at.row)];
  switch (r.focus[static_cast<std::size_t>(at.position)].kind) {
    case kDlgEdit: dlgControlEvent(handle, pl::en::killFocus, 0); break;
    case kDlgList: dlgControlEvent(handle, pl::lbn::selChange, 0); break;
    case kDlgCombo:
      if (pl::sendMessage(yv::toWindow(handle), pl::cb::getDroppedState, 0, 0))
        pl::sendMessage(yv::toWindow(handle), pl::cb::showDropDown, 0, 0);
      dlgControlEvent(handle, kDlgComboEnterCode, 0);
      break;
    default: break;
  }
  // The events above may have run a callback that changed the row.
  Dlg_Row* live = yv::dialogRow(at.row);
  Dlg_Push_Button* d = live ? currentDefault(*live) : nullptr;
  if (!d) return kDlgNoDefaultButton;
  GxHandle button = d->window;
  pl::setFocus(yv::toWindow(button));
  dlgControlEvent(button, 0, 0);
  return 0;
}

void dlgPressCancel(int row, int fromKey) {
  if (fromKey == 0 && g_rightClickBlocked) return;
  Dlg_Row* r = yv::dialogRow(row);
  if (!r || r->callback || r->attached) return;
  for (const Dlg_Focus_Entry& e : r->focus) {
    if (e.kind == kDlgPushButton && e.id == kDlgCancelId) {
      dlgControlEvent(e.window, 0, 0);
      return;
    }
  }
  // Many dialogs close or cancel through a button of their own id (Close,
  // Cancel, Leave). Escape still cancels them: it gives the cancel event
  // every modal dialog's wait already ends on (the one a queued menu command
  // gives). A right click stays with dialogs that have the cancel button.
  if (fromKey != 0) yv::pushRowEvent(row, kDlgCancelId, 0, 0, false);
}

void dlgBlockRightClickCancel(int flag) { g_rightClickBlocked = flag != 0; }

GxHandle dlgMnemonic(int row, GxHandle handle, int character) {
  if (character <= kLastControlCharacter || character == kDelete || dlgTable.count == 0) return 0;
  if (focusPlace(handle).row < 0) return 0;
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return 0;
  char c = static_cast<char>(std::tolower(character & 0xFF));
  Dlg_Push_Button* pressed = nullptr;
  for (Dlg_Push_Button& b : r->pushButtons) {
    if (b.mnemonic != 0 && b.mnemonic == c) {
      pressed = &b;
      break;
    }
  }
  if (!pressed) return 0;
  // The pressed button becomes the only default of the row.
  for (Dlg_Push_Button& b : r->pushButtons) {
    if (&b != pressed && (b.flags == kDlgButtonDefault || b.window == handle)) makePlain(b);
  }
  makeDefault(*pressed);
  pl::setFocus(yv::toWindow(pressed->window));
  yv::pushRowEvent(row, pressed->id, 0, 0, false);
  return pressed->window;
}

namespace yv {

void focusDialog(int row) {
  const Dlg_Row* r = dialogRow(row);
  if (!r || r->attached) return;
  const pl::Window dialog = entryWindow(r->window);
  if (dialog == pl::kNoWindow || !pl::isVisible(dialog)) return;
  if (holdsFocus(dialog)) return;
  for (const Dlg_Focus_Entry& e : r->focus) {
    if (e.window == 0 || !canTakeFocus(e.window)) continue;
    giveFocus(e.kind, e.window);
    return;
  }
  pl::setFocus(dialog);
}

void returnKeyboard(int dialogWindow, int under) {
  if (pl::focusWindow() != pl::kNoWindow && !holdsFocus(entryWindow(dialogWindow))) return;
  if (const Dlg_Row* u = dialogRow(under)) {
    focusDialog(under);
    if (holdsFocus(entryWindow(u->window))) return;
  }
  gxSetFocus(kMainWindowIndex);
}

void resetDialogKeyboard() { g_rightClickBlocked = false; }
YV_ENGINE_RESET_HOOK(resetDialogKeyboard);
}  // namespace yv
