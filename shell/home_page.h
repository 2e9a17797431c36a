#pragma once
// The home-page sub-drawing of a presentation: where it is set ([SubDrawings]
// key "0"), what the start-up does with it ("LoadAtStart",
// "StartInHotLinkMode") and the jump to it.
#include <string>

// The home page set for this run (blank: the one of the settings), and the
// home jumps asked for so far.
struct Home_Page_State_Record {
  std::string name = std::string(256, ' ');
  int homeJump = 0;  // 1 while the home page opens from the menu or at start-up
  int requests = 0;
  int lastMode = 0;
};
extern Home_Page_State_Record Home_Page_State;

// Opens the home page; mode 1 enters hot-link mode afterwards; quiet 1
// suppresses the message that no home page is set.
void Go_To_Home_Page(int mode, int quiet);

namespace yv {
// The home jumps asked for so far and the mode of the last one.
int homePageCalls();
int lastHomePageMode();
// The file that holds the home page and its start-up keys as the next start
// reads them: STARTUP.INI of the work directory when it is there, else the
// main INI file.
std::string homePageSettingsFile();
// The same for writing: a STARTUP.INI that the start-up would find elsewhere
// (the work directory's INIFILES, the installation) is first copied into
// the work directory, so that what is written there is what the next start
// reads. Empty when that copy cannot be made.
std::string homePageSettingsFileForWriting();
}  // namespace yv
