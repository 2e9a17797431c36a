// Command path, busy state, queued command, Enter repeat and menu options.
#include "gui/command_path.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "console/macro_keys.h"
#include "console/macro_state.h"
#include "database/auto_save.h"
#include "database/edit_permission.h"
#include "gui/toolkit_handles.h"
#include "platform/window/resources.h"
#include "platform/window/window.h"
#include "shell/menu_routing.h"

YV_ENGINE_RECORD(Menu_Command_Path_Record, Menu_Command_Path);

namespace {

struct BusyState {
  int busy = 0;
  int queued = 0;
  std::uintptr_t queuedWord = 0;
  GxHandle queuedWindow = 0;
  int repeatNumber = 0;
  int repeatArmed = 0;
  int lastMacro = 0;
};
BusyState g_busy;

struct MenuOptionPair {
  int sub = kNoMenuOption;
  int variant = kNoMenuVariant;
};
MenuOptionPair g_option1, g_option2;

struct PictureFlags {
  int pictureDone = 1;
  int keepPicture = 1;
  int cursorChanged = 0;
};
PictureFlags g_picture;

std::string cutText(const std::string& s) {
  return s.substr(0, std::min<std::size_t>(s.size(), kPathTextLength - 1));
}

void take(MenuOptionPair& pair, int& sub, int& variant) {
  sub = pair.sub;
  variant = pair.variant;
  pair = MenuOptionPair{};
}

}  // namespace

namespace yv {

void clearCommandPath() {
  for (std::string& t : Menu_Command_Path.text) t.clear();
  for (int k = 0; k < kPathTexts; ++k) Menu_Command_Path.word[k] = 0;
  Menu_Command_Path.readPosition = 0;
}

void queueCommand(std::uintptr_t wordParameter, GxHandle window) {
  g_busy.queued = 1;
  g_busy.queuedWord = wordParameter;
  g_busy.queuedWindow = window;
}

void setPathWord(int k, int value) {
  if (k >= 0 && k < kPathWords) Menu_Command_Path.word[k] = value;
}

void resetCommandState() {
  Menu_Command_Path = Menu_Command_Path_Record{};
  g_busy = BusyState{};
  g_option1 = g_option2 = MenuOptionPair{};
  g_picture = PictureFlags{};
}

}  // namespace yv

void mnStorePath(int id, int c1, int c2, int c3, int c4) {
  int* w = Menu_Command_Path.word;
  w[0] = id;
  w[1] = c1;
  w[2] = c2;
  w[3] = c3;
  w[4] = c4;
  gxEventState.code = id;
}

int mnLoadPathTexts(int t1, int t2, int t3, int t4) {
  const int ids[4] = {t1, t2, t3, t4};
  int last = 0;
  for (int k = 0; k < 4 && ids[k] != 0; ++k) {
    std::optional<std::string> s = pl::loadString(ids[k]);
    Menu_Command_Path.text[k + 1] = s ? cutText(*s) : std::string();
    last = static_cast<int>(Menu_Command_Path.text[k + 1].size());
  }
  return last;
}

int tcPopCode() {
  int& p = Menu_Command_Path.readPosition;
  if (p < 0 || p >= kPathWords) return 0;
  if (yvReplayingFile()) return yvNextReplayedCode();
  return Menu_Command_Path.word[p++];
}

void tcResetPath() { Menu_Command_Path.readPosition = 0; }

void tcSetToolboxPath(const int* codes, const std::string* texts, int n) {
  Menu_Command_Path.word[0] = kToolboxPathId;
  Menu_Command_Path.text[0] = " ";
  int k = 0;
  for (; k < std::min(n, 5); ++k) {
    Menu_Command_Path.word[k + 1] = codes[k];
    Menu_Command_Path.text[k + 1] = texts ? cutText(texts[k]) : std::string();
  }
  Menu_Command_Path.word[k + 1] = 0;
}

void tcGetPathSteps(int* codes, std::string* texts, int& count, int max) {
  count = 0;
  for (int k = 1; k < kPathWords && count < max; ++k) {
    if (Menu_Command_Path.word[k] == 0) break;
    codes[count] = Menu_Command_Path.word[k];
    if (texts) texts[count] = k < kPathTexts ? Menu_Command_Path.text[k] : std::string();
    ++count;
  }
}

void tcSetBusy(int flag) {
  g_busy.busy = flag;
  if (flag) {
    g_busy.repeatArmed = 0;
    return;
  }
  Window_Message(kIdleMessage);
  Check_Auto_Save(1);
}

int tcIsBusy() { return g_busy.busy; }
void yvSetBusy(int& flag) { g_busy.busy = flag == 1 ? 1 : 0; }
void tcSetQueued(int flag) { g_busy.queued = flag; }
int tcIsQueued() { return g_busy.queued; }
int gxIsCommandQueued() { return g_busy.queued; }

void tcRepostQueued() {
  pl::postMessage(yv::toWindow(g_busy.queuedWindow), pl::msg::command, g_busy.queuedWord, 0);
}

void tcPostHotLink() {
  pl::postMessage(yv::toWindow(hwndMain), pl::msg::command, kHotLinkCommand, 0);
}
void gxPostHotLinkCommand() { tcPostHotLink(); }

void tcArmRepeat() {
  g_busy.repeatNumber = g_busy.lastMacro;
  g_busy.repeatArmed = 1;
}
int tcRepeatArmed() { return g_busy.repeatArmed; }
int tcRepeatNumber() { return g_busy.repeatNumber; }

void tcRunMacroNumber(int n) {
  g_busy.lastMacro = n;
  Run_Macro_File(n, std::string(), 0);
}

void tcMacroKey() {
  int key = -1, status = 0;
  Run_Macro_Key(key, status);
}

void yvSetMenuOption(int sub, int variant) { g_option1 = {sub, variant}; }
void yvPutMenuOption(int& sub, int& variant) { g_option1 = {sub, variant}; }
void yvTakeMenuOption(int& sub, int& variant) { take(g_option1, sub, variant); }
void tcSetMenuOption2(int sub, int variant) { g_option2 = {sub, variant}; }
void yvSetMenuOption2(int sub, int variant) { g_option2 = {sub, variant}; }
void yvTakeMenuOption2(int& sub, int& variant) { take(g_option2, sub, variant); }

void yvSetPictureDone(int flag) { g_picture.pictureDone = flag; }
void yvPictureDone(int& flag) { flag = g_picture.pictureDone; }
void yvSetKeepPicture(int flag) { g_picture.keepPicture = flag; }
int yvKeepPicture() { return g_picture.keepPicture; }
void yvSetCursorChanged() { g_picture.cursorChanged = 1; }
void yvClearCursorChanged() { g_picture.cursorChanged = 0; }
int yvCursorChanged() { return g_picture.cursorChanged; }
