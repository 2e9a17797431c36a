#include "graphics/cursor_state.h"

namespace {
int g_state = 0;
}

// The state is kept for the drawing cursor; a pick on the bars sets it 0.
void Set_Cursor_State(int& state) { g_state = state; }

int yv::drawingCursorState() { return g_state; }
