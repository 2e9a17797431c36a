#pragma once
// The conveyor: a list of recorded macros run over and over.
#include <string>
#include <vector>

// 1 from the start of a conveyor run; 0 when it ended without its closing
// macro.
struct Conveyor_State {
  int running = 0;
};
extern Conveyor_State Conveyor;

// The macros of the list file: at most 60 lines of 256 characters, up to
// its end, a read error or a blank line; a line of '#' alone is left out.
// False when the list cannot be opened (no macros then).
bool Read_Conveyor_List(const std::string& list, std::vector<std::string>& macros);
void Run_Conveyor(const std::string& list);
