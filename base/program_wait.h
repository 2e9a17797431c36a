#pragma once
// The wait for an outside program: while it lasts, the window messages are
// still handled (the windows repaint) but the user's input to this program
// starts nothing.
#include <cstdint>

struct Waiting_For_Program_Record {
  int waiting = 0;  // 1 while an outside program is waited for
};
extern Waiting_For_Program_Record Waiting_For_Program;

namespace yv {
// Keys, clicks, the wheel and menu commands: the messages dropped while a
// program is waited for. A pointer move, a paint or a timer is not input.
bool inputWhileWaiting(std::uint32_t message);
// True while a program is waited for and the message is such input.
bool dropWhileWaiting(std::uint32_t message);
}  // namespace yv
