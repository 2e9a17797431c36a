#pragma once
// The drawing cursor's state as the toolkit switches it (0 after a pick on
// the bars).
void Set_Cursor_State(int& state);

namespace yv {
// The state last given to Set_Cursor_State.
int drawingCursorState();
}  // namespace yv
