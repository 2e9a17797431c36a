#pragma once
// The toolkit's services of the program's start-up, command loop and
// close-down: the main window with its fonts and bars, the engine start and
// close, the exit question, the text window's place in the window table, the
// drawing cursor, and the replay of recorded command files.

// The window table, the classes and the main window at its saved place;
// false when the main window cannot be made.
bool gxCreateMainWindow();
// The fonts of the bars, then the dialog layer (its fonts, metrics and
// table), so every dialog of the program is shown on the dialog layer;
// false when either cannot be made.
bool gxCreateFonts();
// The menu bar, the bars and the drawing window by [display options]; true.
bool gxCreateBars();
// [display options] of the layout and the bars (not while INI writing is
// off), and the bars destroyed.
void gxSaveDisplayOptions();
// The start-up's name of yvCoreStart (gui/core_bridges.h): marks the engine
// start as under way, runs the display layer's start-up hook and the engine
// start, then marks it done.
void Init_Engine();
// True once the engine start finished (yvCoreUp): the drawing window then
// draws engine work.
bool gxEngineUp();
// The close-down's name of yvCoreClose: the engine's work files, then the
// display device.
void Close_Engine();
// True when the user leaves: at once while INI writing is off or the
// journal is not on; otherwise the question.
bool Exit_Dialog();
// The drawing cursor back to normal, the rubber band off.
void gxCursorToNormal();
// Window-table index of the text window (0 none); hides it when shown.
int gxTextWindowIndex();
void gxHideTextWindow();
// Replay of a recorded command file: the pause between commands, whether the
// automatic demonstration starts again, the restart, the message window's
// close.
void Replay_Pause();
bool Replay_Restart_Wanted();
void Replay_Restart();
void Close_Replay_Window();
