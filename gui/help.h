#pragma once
// The help service of the windowing layer and the text editor service.
//
// Help is shown by the desktop's viewer for the help file; a KIRN program may
// name its own help file and the command and topic F1 then asks for.
#include <string>
#include <vector>

// Sends (show 1) or only remembers (show 0) a help command: kinds 1, 5, 8 with
// the number; 3, 4, 9 with 0; 6, 7, 10 with the text; 2 quits the help while
// a help file is set.
void hlpCommand(int kind, int number, const char* text, int show);
// Makes an existing file the help file: found 1; else found 0.
void hlpSetFile(const char* fileName, int& found);
// Opens the program's help for the current feature (F1 in the main window).
void gxShowHelp();
// Opens a text file in the user's editor; says "NOTEPAD.EXE could not be
// loaded." when no editor can be started.
void yvEditInNotepad(const char* path);

namespace yv {
// Help command numbers of the help requests.
inline constexpr int kHelpContext = 1, kHelpQuitCommand = 2, kHelpIndex = 3, kHelpOnHelp = 4,
                     kHelpSetIndex = 5, kHelpContextPopup = 8, kHelpForceFile = 9, kHelpKey = 257,
                     kHelpMultiKey = 258, kHelpPartialKey = 261;

// One request to the help viewer: the file, the command and its topic (the
// key text for the key commands, else the number).
struct Help_Request {
  std::string file;
  int command = 0;
  int number = 0;
  std::string key;
};
// The requests made since the last reset, oldest first.
const std::vector<Help_Request>& helpRequests();
// The help file F1 opens while no program help file is set: the program
// folder and the help name by the bars' layout mode.
std::string defaultHelpFile();
// The program help file, empty while none is active.
std::string programHelpFile();
void resetHelp();
}  // namespace yv

namespace yv::test {
// Starts the viewer or editor from its argument vector; true when started.
// Tests set their own so that no program is started.
using Program_Starter = bool (*)(const std::vector<std::string>& argv);
void setProgramStarter(Program_Starter starter);
}  // namespace yv::test
