#pragma once
// The engine's wait cursor and drawing-cursor shape.

// 1 shows the wait cursor, 0 the normal one; nothing while screen output is
// suppressed.
void Set_Wait_Cursor(int flag);
// The drawing window's cursor by kind (0 normal, 1 cross, 2 size-all, 4 the
// link cursor); the kind's absolute value is kept. The link cursor is shown
// exactly while hot-link mode is ready.
void Set_Cursor_Shape(int kind);

namespace yv {
// The kind Set_Cursor_Shape last kept.
int engineCursorKind();
}  // namespace yv
