#pragma once
// The conveyor: a list of recorded macros run over and over.
#include <string>

// 1 from the start of a conveyor run; 0 when it ended without its closing
// macro.
struct Conveyor_State {
  int running = 0;
};
extern Conveyor_State Conveyor;

void Run_Conveyor(const std::string& list);
