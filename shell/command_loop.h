#pragma once
// The command loop: waits for the next command, runs it through the menu
// tree or the toolbox dispatcher, repeats the last command on Enter, posts a
// command chosen meanwhile again, and ends when the user quits.

// Result of tcReadCommand and tcQuit that ends the loop.
constexpr int kEndLoop = -7;
// Result of tcReadCommand that drops the rest of the pending path.
constexpr int kDropPath = -5;

struct Command_Loop_State {
  int Quit_Requested = 0;
  int Repeat_Macro_Flag = 0;
  int Replay_Stop_Flag = 0;
  int Nested_Depth = 0;      // nested command loops running
  int Nested_End_Depth = 0;  // the depth whose loop is to end
};
extern Command_Loop_State Command_Loop;

// Runs until the user quits.
void tcLoop();
// A command number (0 and above), kDropPath or kEndLoop.
int tcReadCommand();
// The next code of the pending path (the code reader of the menu tree and
// the toolbox dispatcher).
int tcNextCode();
// Asks whether to leave (unless doNotAsk is set or a recording plays): 0 when
// the user stays, kEndLoop when the program is to end. NormalTermination=1
// is written once the quit is decided.
int tcQuit(int doNotAsk);
// Feeds the commands of a recording that plays.
void Replay_Loop();
void Stop_Replay();
void Replay_Not_Stopped(int& running);
// A command loop inside a command: it runs the commands of the playing macro
// until End_Nested_Command_Loop (the macro's end) or the program's end.
void Run_Nested_Command_Loop();
void End_Nested_Command_Loop();
