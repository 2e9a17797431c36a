#pragma once
// Starting a KIRN program by its name with an argument text; mode 3 ends the
// program chain instead. The control value is recorded for the program.
#include <string>
#include <string_view>

void Exe_Kirn(std::string_view program, std::string_view arguments, int mode, int control);

namespace yv {
// What the program runner was last asked, until programs run.
struct KirnRunRequest {
  std::string program, arguments;
  int calls = 0;
};
KirnRunRequest& lastKirnRun();
}  // namespace yv
