#pragma once
// The program's frame: start-up in its fixed order, the command loop, and the
// orderly close-down that ends the process.
#include <string>
#include <vector>

// The most words of the command line, the program name included.
constexpr int kMaxProgramArguments = 20;

struct Program_Frame_State {
  int Library_Failed = 0;  // binding the print library failed: no command loop
  int Splash_Shown = 0;
  int GUI_Up = 0;  // the bars were made: their layout is saved at the end
  int Timer_3_Interval = 0;
  std::string Release_Date_Text;
  std::string Help_Program_Name;
};
extern Program_Frame_State Program_Frame;

// The program: start-up, the command loop until the user quits, close-down.
// Ends the process; count and words as the program received them.
int yorvaneMain(int count, const char* const* words);
void Copy_Argument_List(int count, const char* const* words, std::vector<std::string>& list);
void Free_Argument_List(std::vector<std::string>& list, int& count);

// The orderly close-down; ends the process (exit code 0 unless a failed
// start-up step set another) and never returns.
[[noreturn]] void mainCloseDown();

namespace yv {
// The exit code the close-down ends the process with.
void setCloseDownExitCode(int code);
int closeDownExitCode();
// Runs right before the command loop starts (tests drive the loop from it).
void setBeforeCommandLoop(void (*hook)());
}  // namespace yv
