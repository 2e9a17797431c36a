// CONTROL.DEF read at start-up: the workstation chosen by the login name,
// its display line, the paper and plotter sections. A file without the
// sections it needs stops the program with its message.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/environment_settings.h"
#include "shell/start_files.h"
#include "shell/start_records.h"
#include "shell/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("CONTROL.DEF", data, size);
  Key_Input.loginName = "DEMO";
  Environment_Settings.loginPrompt = 0;
  std::string code(4, ' ');
  yv::fuzz::runUntilStop([&] { Read_Control_Def(code); });
  return 0;
}
