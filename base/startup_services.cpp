#include "base/startup_services.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/directories.h"
#include "base/message_box.h"
#include "base/pending.h"
#include "base/settings.h"
#include "base/system_services.h"
#include "base/temp_files.h"
#include "base/units.h"
#include "shell/program_frame.h"

namespace {
int timer3Milliseconds = 300;
int engineTraceLevel = 0;
constexpr int kTimer3 = 3;
constexpr int kMillisecondsPerTenth = 100;
constexpr std::size_t kTraceNameChars = 256;
}  // namespace

namespace yv {
void setTimer3Interval(int milliseconds) { timer3Milliseconds = milliseconds; }
int timer3Interval() { return timer3Milliseconds; }
int ftraceLevel() { return engineTraceLevel; }
}  // namespace yv

void Prompt_File_Error() {
  yv::showBox("File Error", "Could not open Prompt File.  Quitting.",
              yv::box::Ok | yv::box::IconStop | yv::box::SystemModal);
  yv::setCloseDownExitCode(yv::kExitNoPromptFile);
  mainCloseDown();
  std::exit(yv::kExitNoPromptFile);  // the close-down ends the process first
}

void Init_Ftrace() {
  int printTrace = 0;
  readTraceSwitches(engineTraceLevel, printTrace);
  if (engineTraceLevel == 0) return;
  // In the directory for writable files; while none is set, in the work
  // directory (never the root of a drive).
  std::string folder = yv::secondDir().empty() ? yv::workDir() : yv::secondDir();
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  std::string name = folder + "ftrace.txt";
  if (name.size() > kTraceNameChars) name.resize(kTraceNameChars);
  int error = 0;
  Open_Unit(yv::kEngineTraceUnit, name, error);
}

void Start_Timer_3() {
  int status = 0;
  tmSetTimer(kTimer3, std::max(1, timer3Milliseconds / kMillisecondsPerTenth), status);
}

void Delete_Temp_Files() { deleteFilesIn(yv::workDir().c_str(), "YVTMPZ0*.TMP"); }
