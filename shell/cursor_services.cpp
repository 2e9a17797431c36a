#include "shell/cursor_services.h"

#include <cstdlib>

#include "gui/gui_cursors.h"
#include "links/hot_link_mode.h"
#include "links/link_slots.h"
#include "symbols/symbol_services.h"

namespace {
constexpr int kNormal = 0, kLinkCursor = 4;
int g_kind = kNormal;

// Screen output is suppressed while a KIRN program runs quietly and while a
// reference symbol is drawn.
bool outputSuppressed() { return Quiet_Mode() != 0 || Refsym_Level() != 0; }
}  // namespace

void Set_Wait_Cursor(int flag) {
  if (outputSuppressed()) return;
  int on = flag != 0 ? 1 : 0;
  yvSetWaitCursor(on);
}

void Set_Cursor_Shape(int kind) {
  const int previous = g_kind;
  g_kind = std::abs(kind);
  if (outputSuppressed()) return;
  const bool linkReady = Link_Mode_Ready() != 0;
  int shown = g_kind;
  if (shown == kLinkCursor && !linkReady) shown = kNormal;
  if (shown == kNormal && linkReady) shown = kLinkCursor;
  yvSetCursorShape(shown, previous);
}

int yv::engineCursorKind() { return g_kind; }
