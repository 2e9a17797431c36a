// The busy cursor and the drawing window's cursor kinds.
#include "gui/gui_cursors.h"

#include "console/output_areas.h"
#include "graphics/window_messages.h"
#include "gui/command_path.h"
#include "gui/run_time_menus.h"
#include "links/slideshow_state.h"
#include "platform/window/cursor.h"

namespace {
int g_busyFlag = 0;
int g_drawingKind = 0;
// No cursor until a kind is first set; drawingCursor() then gives the arrow in its place.
pl::Cursor g_drawingCursor = pl::kNoCursor;

pl::Cursor cursorOfKind(int kind) {
  switch (kind) {
    case 1: return pl::standardCursor(pl::CursorKind::cross);
    case 2: return pl::standardCursor(pl::CursorKind::sizeAll);
    case 3: return pl::standardCursor(pl::CursorKind::wait);
    case 4:
      // Chosen when the kind is set: a menu that appears or goes later changes the shape only when
      // kind 4 is set again.
      return pl::standardCursor(guiKirnMenuExists() ? pl::CursorKind::arrow : pl::CursorKind::hand);
    case 5: return pl::standardCursor(pl::CursorKind::ibeam);
    default: return pl::standardCursor(pl::CursorKind::arrow);
  }
}

pl::Cursor drawingCursor() {
  return g_drawingCursor != pl::kNoCursor ? g_drawingCursor
                                          : pl::standardCursor(pl::CursorKind::arrow);
}
}  // namespace

namespace yv {
int drawingCursorKind() { return g_drawingKind; }
void resetCursorState() {
  g_busyFlag = 0;
  g_drawingKind = 0;
  g_drawingCursor = pl::kNoCursor;
}
}  // namespace yv

int guiSetBusyCursor(int flag) {
  int previous = g_busyFlag;
  // The flag is kept even while a slide show plays; only the visible cursor is left alone then.
  // Callers can pass the returned value back later to restore the earlier state.
  g_busyFlag = flag;
  if (!Slideshow_Player_Active())
    pl::setCursor(flag ? pl::standardCursor(pl::CursorKind::wait) : drawingCursor());
  return previous;
}

void yvBusyCursorFlag(int& flag) { flag = g_busyFlag; }

void gxSetCursorKind(int kind) {
  // Returns before anything is stored, so a refused kind does not show up in drawingCursorKind().
  if (Slideshow_Player_Active() || cursor_held()) return;
  g_drawingKind = kind;
  g_drawingCursor = cursorOfKind(kind);
  pl::setCursor(g_drawingCursor);
}

void yvSetCursorShape(int kind, int previous) {
  gxSetCursorKind(kind);
  clear_drag_cursor();
  Cursor_Refresh_Hook();
  // Going from kind 1 to 2 marks the cursor as changed and kind 0 clears the mark; setting 2 again
  // after 2 leaves the mark as it was.
  if (kind != 0 && kind != previous)
    yvSetCursorChanged();
  else if (kind == 0)
    yvClearCursorChanged();
}

void yvSetCursorShapeRef(int& kind, int& previous) { yvSetCursorShape(kind, previous); }

void yvSetWaitCursor(int& flag) {
  guiSetBusyCursor(flag);
  Cursor_Refresh_Hook();
}
