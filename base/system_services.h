#pragma once
// Document programs, the plotter port and sound (system commands are in
// bridge/system_commands.h, the timers of the main window in bridge/timers.h).
#include <string>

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
