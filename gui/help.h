#pragma once
// The help service of the windowing layer and the text editor service.
//
// Help is shown by the desktop's viewer for the help file; a KIRN program may
// name its own help file and the command and topic F1 then asks for.
//
// The programs are found by name on PATH and started from an argument
// vector, never through a shell, without waiting for them:
// - the viewer of a help file: "xdg-open" (the desktop's program for the
//   file's kind), else "gio open";
// - the editor of a text file: the first word of $VISUAL, else of $EDITOR
//   (the other words are its arguments; no shell reads them), else the first
//   of the desktop text editors gnome-text-editor, gedit, kate, kwrite,
//   mousepad, pluma, xed, leafpad, else "xdg-open".
// The file name is always one argument of its own.
#include <string>
#include <vector>

// F1: the program help file with the kept command and topic while one is
// active, else the index of the default help file.
void gxHelpF1();
// Makes an existing file the program help file (active, context 0, command
// index): ok 1; else ok 0 and nothing changes.
void yvSetHelpFile(const char* name, int& ok);
void yvSetHelpFileRef(const char* name, int& ok);
// Keeps the help command of the kind (1 context, 2 quit, 3 index, 4 help on
// help, 5 set index, 6 partial key, 7 key, 8 context popup, 9 force file, 10
// multiple key; any other kind is the command itself) with its number or key
// text, and with show now 1 sends it for the program help file. Quit closes
// an active program help file and ends it.
void yvHelpCommand(int kind, int number, const char* text, int showNow);
void yvHelpCommandRef(int& kind, int& number, const char* text, int& showNow);
// The quit of the default help file (the shell's close-down).
void gxHelpQuit();
// The default help file at a context; help on help; the default help file's
// search; the index of the program folder's program help file; the program
// help file's search; F1 for the engine (returns 0).
void gxHelpContext(int context);
void gxHelpOnHelp();
void gxHelpSearch();
void gxProgramHelpIndex();
void gxProgramHelpSearch();
int yvHelpF1();
// The names of the help service the engine bridge calls (the same as
// yvHelpCommand and yvSetHelpFile).
void hlpCommand(int kind, int number, const char* text, int show);
void hlpSetFile(const char* fileName, int& found);
// Opens a help document of the installation or the work folder in the
// viewer; a missing file or a viewer that cannot start is told to the user
// with the path looked for on this system.
void gxOpenHelpDocument(const std::string& file);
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
// The folder of the installed help files (the installation folder, as the
// engine names it, ending in its separator).
std::string helpFolder();
// The help file F1 opens while no program help file is set: the help folder
// and the help name by the bars' layout mode.
std::string defaultHelpFile();
// The program help file, empty while none is active.
std::string programHelpFile();
// The argument vectors the viewer and the editor would start with (the file
// last); empty when no such program is found.
std::vector<std::string> viewerCommand(const std::string& file);
std::vector<std::string> editorCommand(const std::string& file);
void resetHelp();
}  // namespace yv
