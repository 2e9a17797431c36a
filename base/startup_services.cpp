#include "base/startup_services.h"

#include <algorithm>
#include <cstdlib>

#include "base/directories.h"
#include "base/message_box.h"
#include "base/pending.h"
#include "base/settings.h"
#include "base/system_services.h"
#include "base/temp_files.h"
#include "shell/program_frame.h"

namespace {
int timer3Milliseconds = 300;
int engineTraceLevel = 0;
constexpr int kTimer3 = 3;
constexpr int kMillisecondsPerTenth = 100;
}  // namespace

namespace yv {
void setTimer3Interval(int milliseconds) { timer3Milliseconds = milliseconds; }
int timer3Interval() { return timer3Milliseconds; }
int ftraceLevel() { return engineTraceLevel; }
}  // namespace yv

void Prompt_File_Error() {
  yv::showBox("File Error", "Could not open Prompt File.  Quitting.", yv::box::Ok | yv::box::IconStop | yv::box::SystemModal);
  yv::setCloseDownExitCode(yv::kExitNoPromptFile);
  mainCloseDown();
  std::exit(yv::kExitNoPromptFile);  // the close-down ends the process first
}

void Init_Ftrace() {
  YV_PENDING();  // the level is read; ftrace.txt on unit 23 is not opened yet
  int printTrace = 0;
  readTraceSwitches(engineTraceLevel, printTrace);
}

void Start_Timer_3() {
  int status = 0;
  tmSetTimer(kTimer3, std::max(1, timer3Milliseconds / kMillisecondsPerTenth), status);
}

void Delete_Temp_Files() { deleteFilesIn(yv::workDir().c_str(), "YVTMPZ0*.TMP"); }
