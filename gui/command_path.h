#pragma once
// The pending command path of a menu command, the busy state with its
// one-slot queue of a command chosen while another runs, the Enter repeat of
// the last toolbox macro, and the two menu-option pairs through which the menu
// tree presets a sub-option and variant for the command it calls.
#include <cstdint>
#include <string>

#include "gui/window_table.h"

inline constexpr int kPathWords = 7;  // word 0 the id, words 1 .. 6 codes
inline constexpr int kPathTexts = 6;  // text k names step k
inline constexpr int kPathTextLength = 256;
inline constexpr int kToolboxPathId = 100;  // word 0 of a toolbox command's path
inline constexpr int kIdleMessage = 509;    // shown when a command ends
inline constexpr int kHotLinkCommand = 124;
// (-1, 4): no preset, the command asks.
inline constexpr int kNoMenuOption = -1;
inline constexpr int kNoMenuVariant = 4;

struct Menu_Command_Path_Record {
  int word[kPathWords] = {};
  int readPosition = 0;
  std::string text[kPathTexts];  // terminated texts, at most 255 characters
};
extern Menu_Command_Path_Record Menu_Command_Path;

// ---- command path
// Words 0 .. 4 := id, c1 .. c4; the event code := id.
void mnStorePath(int id, int c1, int c2, int c3, int c4);
// String resource t1 into text 1, t2 into text 2 ..., up to the first 0;
// returns the length of the last text loaded (0 when t1 is 0).
int mnLoadPathTexts(int t1, int t2, int t3, int t4);
// The word at the read position (advancing it); 0 outside 0 .. 6; while a
// recorded command file is replayed, its next code instead.
int tcPopCode();
void tcResetPath();
// A toolbox command: word 0 := 100, text 0 := " ", the first min(n, 5) codes
// and texts into words and texts 1 .., then a 0 word.
void tcSetToolboxPath(const int* codes, const std::string* texts, int n);
// Words and texts 1 .. until a 0 word or max copied.
void tcGetPathSteps(int* codes, std::string* texts, int& count, int max);

// ---- busy state and the queued command
// Setting disarms the Enter repeat; clearing shows message 509 and gives the
// timed safety save its turn.
void tcSetBusy(int flag);
int tcIsBusy();
void yvSetBusy(int& flag);
void tcSetQueued(int flag);
int tcIsQueued();
// 1 while a command chosen during a running one waits to be posted again.
int gxIsCommandQueued();
// Posts the kept word parameter to the kept window as a menu command.
void tcRepostQueued();
// Posts menu command 124 (Hot Link) to the main window.
void tcPostHotLink();
void gxPostHotLinkCommand();

// ---- Enter repeat of the last toolbox macro
void tcArmRepeat();
int tcRepeatArmed();
int tcRepeatNumber();
// Runs macro file n (it becomes the last-macro number).
void tcRunMacroNumber(int n);
// The next command key to the macro key runner (key code -1).
void tcMacroKey();

// ---- menu options
void yvSetMenuOption(int sub, int variant);
void yvPutMenuOption(int& sub, int& variant);
void yvTakeMenuOption(int& sub, int& variant);
void tcSetMenuOption2(int sub, int variant);
void yvSetMenuOption2(int sub, int variant);
void yvTakeMenuOption2(int& sub, int& variant);

// ---- picture and cursor flags of the display layer
void yvSetPictureDone(int flag);
void yvPictureDone(int& flag);
void yvSetKeepPicture(int flag);
int yvKeepPicture();
void yvSetCursorChanged();
void yvClearCursorChanged();
int yvCursorChanged();

namespace yv {
// Clears the path (texts and words 0 .. 5) as the toolkit's start does.
void clearCommandPath();
// Keeps a menu command chosen while another runs (the last one wins).
void queueCommand(std::uintptr_t wordParameter, GxHandle window);
void setPathWord(int k, int value);
// Back to the start state (tests and close-down).
void resetCommandState();
}  // namespace yv
