#include "base/pending.h"
#include "graphics/cursor_state.h"

namespace {
int g_state = 0;
}

// The cursor state has no effect on the drawing cursor yet: it is kept.
void Set_Cursor_State(int& state) {
  YV_PENDING();
  g_state = state;
}

int yv::drawingCursorState() { return g_state; }
