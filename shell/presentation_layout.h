#pragma once
// What hot-link mode asks of the application's window: whether a menu
// command waits to be posted again.

namespace yv {
// 1 while a menu command chosen during a running one waits.
int menuCommandWaiting();
}  // namespace yv
