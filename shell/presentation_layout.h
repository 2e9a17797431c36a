#pragma once
// What hot-link mode asks of the application's window: its tool-bar layout
// and whether a menu command waits to be posted again.

namespace yv {
// The tool-bar layout (0 normal, 2 simple, 3 present, 4 minimum, 5 full
// screen).
int toolbarLayout();
// 1 while a menu command chosen during a running one waits.
int menuCommandWaiting();
}  // namespace yv
