#pragma once
// Installs the upper services that the bottom layer calls through its hooks
// (base/system_hooks.h): the message boxes, the text window, the debug
// window, the text slots and the messages of a failed file open or write. The program's
// start-up calls it first; a test that needs the upper behaviour of a bottom
// service calls it in its set-up.

namespace yv {
void installBridgeHooks();
}  // namespace yv
