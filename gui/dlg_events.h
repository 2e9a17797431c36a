#pragma once
// Control events of the dialogs. Every notification a dialog's controls send
// (a click, a selection change, an edit change, a menu command of a dialog's
// menu bar, a mouse action in a graphic area) becomes one event of three
// integers (id, value, notification). It goes to the dialog's callback when
// the dialog has one, and into dlgEventQueue, from which the code that waits
// on a dialog takes it with dlgWaitEvent.
//
// The queue grows, so no event is ever lost, and every event carries the row
// of its dialog: a wait on one dialog takes only that dialog's events (and
// events pushed for no dialog), so a click in one dialog never ends the wait
// on another. Events of dialogs with a callback, which had them already, are
// kept only up to a backlog, the oldest going first.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "gui/dlg_table.h"

struct Dlg_Event {
  int row = -1;  // the dialog the event belongs to; -1 none
  int id = 0;
  int value = 0;
  int notification = 0;
};
struct Dlg_Event_Queue {
  std::deque<Dlg_Event> events;
};
extern Dlg_Event_Queue dlgEventQueue;

// Events kept for one dialog with a callback.
inline constexpr std::size_t kDlgCallbackBacklog = 64;
// Notification of an edit box that lost the focus.
inline constexpr int kDlgLostFocus = 4096;
// The code with which the keyboard asks a combo box for its selection event.
inline constexpr int kDlgComboEnterCode = 100;
// The code of an owner button drawn pressed.
inline constexpr int kDlgOwnerPressedCode = -1;
// Graphic-area event values.
inline constexpr int kDlgAreaDown = 1;
inline constexpr int kDlgAreaUp = 2;
inline constexpr int kDlgAreaMove = 3;
// Framed boxes: graphic areas whose events count only on release.
inline constexpr int kDlgFramedFirstId = 19000;
inline constexpr int kDlgFramedLastId = 19990;
inline constexpr int kDlgPictureSlotBase = 1111;
inline constexpr int kDlgAreaIndexOffset = 100000;

// True when the handle belongs to a widget of some row (or, for menu
// commands, the user id to a menu item of a row's menu bar); false and
// nothing queued otherwise.
bool dlgControlEvent(GxHandle control, int notification, int userId);
// Queues an event for no dialog in particular.
void dlgQueuePush(int id, int value, int notification);
// The oldest event (zeros when there is none).
void dlgNextEvent(int& id, int& value, int& notification);
bool dlgQueueEmpty();
void dlgQueueReset();
void dlgQueueDrain();
// The next event of the row: while a menu command waits in the queue, 1001
// (cancel) at once; else an event already pending, or else one message is
// pumped and an event it made is taken. 0 when there is none (callers loop).
int dlgWaitEvent(int row, int& value, int& notification);
// The graphic-area procedure's pointer moves and left-button presses and
// releases (the window system's messages); true when some row has a graphic
// area with that window-table index.
bool dlgGraphicAreaMouse(int area, std::uint32_t message, int x, int y);
// Paints the graphic area with that window-table index through its callback.
void dlgGraphicAreaPaint(int area);
// The two current-picture words the picture painters read while an area is
// painted: area id - 19000 and area id - 1111.
int dlgFramedBoxWord();
int dlgPictureSlotWord();
// Owner-drawn items of colour combos and style lists; 0.
int dlgDrawOwnerCombo(const Dlg_Draw_Item& request);
int dlgDrawStyleList(const Dlg_Draw_Item& request);
// The dialog box procedure's left and middle button hooks (nothing to do).
void dlgLeftButtonHook(int row);
void dlgMiddleButtonHook(int row);

namespace yv {
// Queues an event of the row (to its callback too when callback is set).
void pushRowEvent(int row, int id, int value, int notification, bool toCallback);
// Drops the pending events of the row.
void drainRowEvents(int row);
}  // namespace yv
