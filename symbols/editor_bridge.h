#pragma once
// The main program's side of the rich-text editor protocol: where the
// exchange files lie, the editor program started or brought back, the
// editor's requests turned into commands, the answers posted back, and the
// start-up and close-down hooks.
#include <cstdint>
#include <string>
#include <vector>

// The editor's requests as the main window procedure hands them on. The
// action the bridge runs when command 579 comes next: 1 pick up symbols,
// 3 send text, 4 define box, 5 change group, 6 get text; 0 none pending
// (setting 0 drops every request still waiting). The group goes with the
// next action set.
void Editor_Set_Pending_Action(int action);
void Editor_Set_Pending_Group(int group);
// The process id of the editor the program started and that still runs; 0
// when none was started.
int Editor_Process_Id();
// Tells a running editor to exit (the program does not wait for it).
void Editor_Tell_Exit();

// Command 579 (Options > Yorvane Editor > Open Editor, and each request of
// the editor): runs the request that waits longest, or with none opens the
// editor.
void Editor_Dispatch();

// Starts the editor, or brings the running one to the front.
void Editor_Open();
// Posts to the editor's main window while it runs: whether the post was
// handed over; 0 without posting when no editor runs.
int Editor_Post(int message, int wparam, int lparam);
void Editor_To_Front();
// The editor's main window: the process id of the editor while it runs and
// its window of class "YVEMainWindowClass" is on the bus; 0 otherwise.
int Find_Editor_Window();
// Close-down: tells the running editor to exit (the program does not wait).
void Editor_Tell_Exit();

// Start-up and close-down of the bridge.
void Editor_Start_Up();
void Editor_Close_Down();
void Editor_Set_Paths();

// The installation folder, the work directory and the folder of writable
// work files, without the closing separator, as a terminated string cut to
// the buffer; return 0.
int Get_Install_Folder(char* buffer, int size);
int Get_Exchange_Folder(char* buffer, int size);
int Get_Work_Folder(char* buffer, int size);

// The requests that run in the drawing.
void Pickup_Symbol_Strings();
void Editor_Insert_Text(int insertMode);
void Editor_Define_Box();
void Editor_Change_Group();
void Edit_Text_Block();

inline constexpr const char* kEditorWindowClass = "YVEMainWindowClass";

namespace yv {
// The bridge's paths: the editor program, the TrueType mapping file, and the
// start, exchange and backup files (Linux paths).
struct Editor_Paths {
  std::string program, mappings, startFile, exchangeFile, backupFile;
};
const Editor_Paths& editorPaths();
// The argument vector that starts the editor: the program and the start file.
std::vector<std::string> editorCommand();
// Whether the bridge believes an editor runs (Editor_Running).
int editorRunning();
// The process id of the editor started last (told to exit or not; 0 when
// none was started or it failed).
int editorProcess();
// The process of the editor the bridge started (0: none any more).
void noteEditorStarted(int processId);
// The pending action and group that the next dispatch takes (the group last
// set while none waits).
int editorPendingAction();
int editorPendingGroup();
// How long the start waits for the editor's window on the bus.
inline constexpr int kEditorStartWaitMillis = 5000;
}  // namespace yv
