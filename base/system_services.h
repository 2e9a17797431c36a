#pragma once
// System commands, document programs, the plotter port and sound (the timers
// of the main window are in bridge/timers.h).
#include <string>

// Runs a command line: mode 0 run and wait, 1 run and go on, 2 run hidden and
// wait; status 0 started, 1 refused.
void Execute_system_command(const char* commandLine, int mode, int& status);
// The command line registered for a file type (".pdf"); status 0 found, 1 not.
void programForType(const char* fileType, std::string& command, int& status);
// Plays a sound file (mode 0 async without the default sound, 2 looping,
// 3 synchronous when nothing plays, else async); an empty name stops.
void playSound(const char* name, int mode);
// Closes the plotter port when one is open and marks it closed.
void close_plotter_port();
// The start time (hundredths of a second) for the elapsed-time services.
void Set_Start_Time(long hundredths);
long startTime();
// Deletes the pta*.tmp work files in the folder of the parts-library work file.
void Delete_Pta_Temp_Files();
// The plotter handshake word used when the port is opened (below 0: 1).
void Set_Plotter_Protocol(int word);
int plotterProtocol();

namespace yv {
// What the not yet built services were last asked (for their callers' tests).
struct SystemServiceLog {
  std::string command;
  int commandMode = -1;
  std::string sound;
  int soundMode = -1;
  // The last timer asked for, its period and whether it was asked to run.
  int timer = 0, timerTenths = 0;
  bool timerRunning = false;
};
SystemServiceLog& systemServiceLog();
}  // namespace yv
