// Control events: from the controls' notifications to the dialog's callback
// and the event queue, and the wait of the dialogs.
#include "gui/dlg_events.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/dlg_keyboard.h"
#include "gui/dlg_values.h"
#include "gui/event_reader.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/window/window.h"

YV_ENGINE_RECORD(Dlg_Event_Queue, dlgEventQueue);

namespace {

int g_framedBoxWord = 0;
int g_pictureSlotWord = 0;

int sendInt(GxHandle control, std::uint32_t message) {
  return static_cast<int>(pl::sendMessage(yv::toWindow(control), message, 0, 0));
}

bool comboDropped(GxHandle control) { return sendInt(control, pl::cb::getDroppedState) != 0; }

// Keeps at most the backlog of events of a row with a callback.
void trimBacklog(int row) {
  std::size_t kept = 0;
  for (const Dlg_Event& e : dlgEventQueue.events) kept += e.row == row ? 1 : 0;
  for (auto it = dlgEventQueue.events.begin();
       kept > kDlgCallbackBacklog && it != dlgEventQueue.events.end();) {
    if (it->row == row) {
      it = dlgEventQueue.events.erase(it);
      --kept;
    } else {
      ++it;
    }
  }
}

// Takes the first event the wait on the row may have.
bool takeEventFor(int row, Dlg_Event& out) {
  bool anyRow = yv::dialogRow(row) == nullptr;
  auto& q = dlgEventQueue.events;
  auto it = std::find_if(q.begin(), q.end(),
                         [&](const Dlg_Event& e) { return anyRow || e.row == row || e.row == -1; });
  if (it == q.end()) return false;
  out = *it;
  q.erase(it);
  return true;
}

template <typename Records>
int indexOfHandle(const Records& records, GxHandle handle) {
  if (handle == 0) return -1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].window == handle) return static_cast<int>(i);
  }
  return -1;
}

// One search of dlgControlEvent over every row; fills the event.
struct Found {
  int row = -1;
  Dlg_Event event;
  bool callback = true;
};

template <typename Records, typename Make>
bool search(GxHandle handle, Records Dlg_Row::*records, Found& found, Make make) {
  for (int i = 0; i < dlgTable.count; ++i) {
    Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    int k = indexOfHandle(r->*records, handle);
    if (k < 0) continue;
    found.row = i;
    found.event.row = i;
    if (make(i, *r, k, found.event)) return true;
  }
  return false;
}

}  // namespace

namespace yv {

void pushRowEvent(int row, int id, int value, int notification, bool toCallback) {
  Dlg_Row* r = dialogRow(row);
  if (toCallback && r && r->callback) {
    r->callback(row, id, value, notification);
    // A callback may end its own dialog (a bar taken down by its button):
    // the event then has no one left to go to.
    r = dialogRow(row);
    if (!r) return;
  }
  dlgEventQueue.events.push_back({row, id, value, notification});
  if (r && r->callback) trimBacklog(row);
}

void drainRowEvents(int row) {
  auto& q = dlgEventQueue.events;
  q.erase(std::remove_if(q.begin(), q.end(), [row](const Dlg_Event& e) { return e.row == row; }),
          q.end());
}

}  // namespace yv

bool dlgControlEvent(GxHandle control, int code, int userId) {
  Found f;
  auto clickOnly = [code](int, Dlg_Row&, int, Dlg_Event&) { return code == 0; };
  bool hit = false;
  // 1. push buttons, 2. bitmaps: clicks.
  if (search(control, &Dlg_Row::pushButtons, f, [&](int, Dlg_Row& r, int k, Dlg_Event& e) {
        if (!clickOnly(0, r, k, e)) return false;
        e.id = r.pushButtons[static_cast<std::size_t>(k)].id;
        return true;
      })) {
    hit = true;
  } else if (search(control, &Dlg_Row::bitmaps, f, [&](int, Dlg_Row& r, int k, Dlg_Event& e) {
               if (code != 0) return false;
               e.id = r.bitmaps[static_cast<std::size_t>(k)].id;
               return true;
             })) {
    hit = true;
  } else if (search(control, &Dlg_Row::checkBoxes, f, [&](int, Dlg_Row& r, int k, Dlg_Event& e) {
               e.id = r.checkBoxes[static_cast<std::size_t>(k)].id;
               return true;
             })) {
    hit = true;
  }
  if (hit) {
    yv::pushRowEvent(f.row, f.event.id, 0, 0, true);
    return true;
  }

  // 4. owner buttons, 5. owner menus: latched when drawn pressed; the
  // callback is not called.
  for (auto records : {&Dlg_Row::ownerButtons, &Dlg_Row::ownerMenus}) {
    bool menus = records == &Dlg_Row::ownerMenus;
    if (search(control, records, f, [](int, Dlg_Row&, int, Dlg_Event&) { return true; })) {
      if (code == kDlgOwnerPressedCode) {
        Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(f.row)];
        int k = indexOfHandle(r.*records, control);
        int id = (r.*records)[static_cast<std::size_t>(k)].id;
        if (menus) {
          dlgLatchOwnerMenu(f.row, id);
        } else {
          dlgLatchOwnerButton(f.row, id);
        }
        yv::pushRowEvent(f.row, id, 0, 0, false);
      }
      return true;
    }
  }

  // 6. radio buttons: the group and the radio id.
  if (search(control, &Dlg_Row::radioButtons, f, [&](int row, Dlg_Row& r, int k, Dlg_Event& e) {
        dlgCheckRadio(row, k);
        const Dlg_Radio_Button& b = r.radioButtons[static_cast<std::size_t>(k)];
        e.id = b.group;
        e.value = b.id;
        return true;
      })) {
    yv::pushRowEvent(f.row, f.event.id, f.event.value, 0, true);
    return true;
  }
  // 7. list boxes: selection changes.
  if (search(control, &Dlg_Row::listBoxes, f, [&](int, Dlg_Row& r, int k, Dlg_Event& e) {
        if (code != pl::lbn::selChange) return false;
        e.id = r.listBoxes[static_cast<std::size_t>(k)].id;
        e.value = sendInt(control, pl::lb::getCurSel);
        return true;
      })) {
    yv::pushRowEvent(f.row, f.event.id, f.event.value, 0, true);
    return true;
  }
  // 8. edit boxes: changes and the loss of the focus.
  if (search(control, &Dlg_Row::editBoxes, f, [&](int, Dlg_Row& r, int k, Dlg_Event& e) {
        if (code != pl::en::change && code != pl::en::killFocus) return false;
        e.id = r.editBoxes[static_cast<std::size_t>(k)].id;
        e.notification = code == pl::en::killFocus ? kDlgLostFocus : 0;
        return true;
      })) {
    yv::pushRowEvent(f.row, f.event.id, 0, f.event.notification, true);
    return true;
  }
  // 9. combo boxes, then colour combos: a selection made with the list closed.
  auto comboPick = [&](auto records) {
    return search(control, records, f, [&](int, Dlg_Row& r, int k, Dlg_Event& e) {
      if (code != pl::cbn::selChange && code != kDlgComboEnterCode) return false;
      if (comboDropped(control)) return false;
      e.id = (r.*records)[static_cast<std::size_t>(k)].id;
      e.value = sendInt(control, pl::cb::getCurSel);
      return true;
    });
  };
  if (comboPick(&Dlg_Row::comboBoxes) || comboPick(&Dlg_Row::colourCombos)) {
    yv::pushRowEvent(f.row, f.event.id, f.event.value, 0, true);
    return true;
  }
  // 10. items of the rows' run-time menu bars.
  for (int i = 0; i < dlgTable.count; ++i) {
    Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (const Dlg_Menu_Item& item : r->menuItems) {
      if (item.userId == userId) {
        yv::pushRowEvent(i, userId, 0, 0, true);
        return true;
      }
    }
  }
  // 11. style lists: selection changes.
  if (search(control, &Dlg_Row::styleLists, f, [&](int, Dlg_Row& r, int k, Dlg_Event& e) {
        if (code != pl::lbn::selChange) return false;
        e.id = r.styleLists[static_cast<std::size_t>(k)].id;
        e.value = sendInt(control, pl::lb::getCurSel);
        return true;
      })) {
    yv::pushRowEvent(f.row, f.event.id, f.event.value, 0, true);
    return true;
  }
  return false;
}

void dlgQueuePush(int id, int value, int notification) {
  dlgEventQueue.events.push_back({-1, id, value, notification});
}

void dlgNextEvent(int& id, int& value, int& notification) {
  id = value = notification = 0;
  if (dlgEventQueue.events.empty()) return;
  const Dlg_Event& e = dlgEventQueue.events.front();
  id = e.id;
  value = e.value;
  notification = e.notification;
  dlgEventQueue.events.pop_front();
}

bool dlgQueueEmpty() { return dlgEventQueue.events.empty(); }
void dlgQueueReset() { dlgEventQueue.events.clear(); }
void dlgQueueDrain() { dlgEventQueue.events.clear(); }

int dlgWaitEvent(int row, int& value, int& notification) {
  if (tcIsQueued()) {
    value = notification = 0;
    return kDlgCancelId;
  }
  // A modal dialog waits with the keyboard: Escape, Enter and Tab work
  // before anything in it was clicked. Given here, when the dialog is up
  // and built, rather than when it is shown: callers still fill it and may
  // put the focus on a control of their own choosing between the two.
  if (dlgIsModal(row)) yv::focusDialog(row);
  Dlg_Event e;
  if (!takeEventFor(row, e)) {
    GxHandle window = 0;
    int code = 0, x = 0, y = 0;
    gxPumpDialogMessage(window, code, x, y);
    if (!takeEventFor(row, e)) return 0;
  }
  value = e.value;
  notification = e.notification;
  if (e.id >= kDlgFramedFirstId && e.id <= kDlgFramedLastId && e.value != kDlgAreaUp) return 0;
  return e.id;
}

bool dlgGraphicAreaMouse(int area, std::uint32_t message, int x, int y) {
  int value = 0;
  switch (message) {
    case pl::msg::leftDown: value = kDlgAreaDown; break;
    case pl::msg::leftUp: value = kDlgAreaUp; break;
    case pl::msg::mouseMove: value = kDlgAreaMove; break;
    default: return false;
  }
  for (int i = 0; i < dlgTable.count; ++i) {
    Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (const Dlg_Graphic_Area& a : r->graphicAreas) {
      if (a.index != area) continue;
      int position = static_cast<int>((static_cast<std::uint32_t>(x & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(y & 0xFFFF));
      if (r->callback) {
        r->callback(i, a.id, value, position);
      } else {
        yv::pushRowEvent(i, a.id, value, position, false);
      }
      return true;
    }
  }
  return false;
}

void dlgGraphicAreaPaint(int area) {
  if (area > kDlgAreaIndexOffset) area -= kDlgAreaIndexOffset;
  for (int i = 0; i < dlgTable.count; ++i) {
    Dlg_Row* r = yv::dialogRow(i);
    if (!r) continue;
    for (const Dlg_Graphic_Area& a : r->graphicAreas) {
      if (a.index != area) continue;
      g_framedBoxWord = a.id - kDlgFramedFirstId;
      g_pictureSlotWord = a.id - kDlgPictureSlotBase;
      if (a.paint) a.paint(a);
      return;
    }
  }
}

int dlgFramedBoxWord() { return g_framedBoxWord; }
int dlgPictureSlotWord() { return g_pictureSlotWord; }

int dlgDrawOwnerCombo(const Dlg_Draw_Item& request) {
  int id = gxControlValue(request.controlId);
  int row = dlgRowOfWindow(gxFindWindow(yv::toHandle(pl::parentOf(yv::toWindow(request.control)))));
  int k = dlgFindControl(row, kDlgColourCombo, id);
  if (k >= 0) {
    const Dlg_Colour_Combo& c =
        dlgTable.rows[static_cast<std::size_t>(row)].colourCombos[static_cast<std::size_t>(k)];
    if (c.painter) c.painter(request);
  }
  return 0;
}

int dlgDrawStyleList(const Dlg_Draw_Item& request) {
  int id = gxControlValue(request.controlId);
  int row = dlgCurrentRow();
  int k = dlgFindControl(row, kDlgStyleList, id);
  if (k < 0) {
    ctracePrintf("dlgERR14\n");
    return 0;
  }
  const Dlg_Style_List& s =
      dlgTable.rows[static_cast<std::size_t>(row)].styleLists[static_cast<std::size_t>(k)];
  if (s.painter) s.painter(request);
  return 0;
}

void dlgLeftButtonHook(int) {}
void dlgMiddleButtonHook(int) {}
