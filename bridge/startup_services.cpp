#include "bridge/startup_services.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/directories.h"
#include "bridge/message_box.h"
#include "base/pending.h"
#include "bridge/timers.h"
#include "base/temp_files.h"
#include "platform/replace_files.h"
#include "shell/program_frame.h"

namespace {
int timer3Milliseconds = 300;
}  // namespace

namespace yv {
void setTimer3Interval(int milliseconds) { timer3Milliseconds = milliseconds; }
int timer3Interval() { return timer3Milliseconds; }
}  // namespace yv

void Quit_No_Prompt_File() {
  yv::showBox("Could not open Prompt File.  Quitting.", "File Error",
              yv::box::Ok | yv::box::IconStop | yv::box::SystemModal);
  yv::setCloseDownExitCode(yv::kExitNoPromptFile);
  mainCloseDown();
  std::exit(yv::kExitNoPromptFile);  // the close-down ends the process first
}

void Start_Timer_3() { tmStartMainTimer(); }

void Delete_Temp_Files() { deleteFilesIn(yv::workDir().c_str(), "YVTMPZ0*.TMP"); }

int Remove_Stale_Save_Copies() {
  int removed = 0;
  for (const std::string& folder : {yv::workDir(), yv::iniFilesDir()})
    if (!folder.empty()) removed += pl::sweepStaleCopies(folder);
  return removed;
}
