#pragma once
// Running a KIRN program by its path with an argument text.
#include <string>
#include <string_view>

void Exe_Kirn(std::string_view program, std::string_view arguments);

namespace yv {
// What the program runner was last asked, until programs run.
struct KirnRunRequest {
  std::string program, arguments;
  int calls = 0;
};
KirnRunRequest& lastKirnRun();
}  // namespace yv
