// The KIRN program driver of the Tools menu and the tool buttons: it picks
// the first program, runs it, and goes on with the programs that runs
// started (the program stack) and the runs they suspended (the run stack).
#include <string>

#include "attributes/kirn_mode_switch.h"
#include "attributes/macro_programs.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"
#include "kirn/program_picker.h"
#include "shell/ini_access.h"
#include "shell/program_frame.h"
#include "shell/program_run_state.h"
#include "shell/toolbox_model.h"

using namespace yv::kirn;

namespace {
constexpr int kCancelledAbove = 2;
constexpr std::string_view kNotFound = "KIRN PROGRAM NOT FOUND";
constexpr int kProgramFileKind = 0;

}  // namespace

// Step 2 of the driver: where the next program's name comes from.
Kirn_Next_Program Kirn_Choose_Next(int code) {
  Kirn_Next_Program next;
  const bool noRun = Kirn_Chain.runStack.empty();
  const bool noPending = Kirn_Chain.programStack.empty();
  if (code < 0 && noRun && noPending) {
    if (code == kDemoProgram) {
      next.name = yv::installDir() + "KIRN\\DEMO\\RUNDEMO";
    } else if (code == kAskProgram || code == kAskOnceProgram) {
      Kirn_Loader.argumentText.clear();
      if (code == kAskProgram || yv::usedTextBeforeNul(Kirn_Loader.programName).empty())
        Kirn_Pick_Program(next.name, next.key);
      else
        next.name = Kirn_Loader.programName;
      next.name = inKirnFolder(next.name);
    }
  } else if (code == kContinuation) {
    next.name = Kirn_Chain.continuationName;
    next.arguments = Kirn_Chain.continuationArguments;
  } else if (noRun && noPending) {
    int length = 0;
    Kirn_Button_Program(code, next.name, length, next.arguments);
  } else if (noRun) {
    Kirn_Pop_Program(next.arguments, next.name);
  } else {
    Kirn_Pop_Program(next.arguments, next.name);
    Kirn_Suspended_Run& top = Kirn_Chain.runStack.back();
    if (top.state == kRunSuspended) {
      top.state = kRunCalleeRan;  // the started program runs now
    } else if (top.state == kRunCalleeRan) {
      next.name = Kirn_Slot_Name(top.slot);  // the suspended run resumes
      top.state = kRunToResume;
    }
  }
  return next;
}

namespace {

// Step 3: the full name without its extension, in the KIRN folder.
std::string completeName(std::string name) {
  int length = static_cast<int>(name.size());
  Full_File_Name(name, length, kProgramFileKind);
  name = yv::usedTextBeforeNul(name);
  const auto dot = name.rfind('.');
  if (dot != std::string::npos && dot + 4 >= name.size() &&
      name.find_first_of("\\/", dot) == std::string::npos)
    name.resize(dot);
  return inKirnFolder(name);
}

// One turn of the driver; false when the chain ends.
bool runNext(int code) {
  Kirn_Next_Program next = Kirn_Choose_Next(code);
  if (next.key > kCancelledAbove || yv::usedTextBeforeNul(next.name).empty()) return false;
  const std::string name = completeName(yv::usedTextBeforeNul(next.name));
  Kirn_Loader.argumentText = next.arguments;
  Put_Kirn_Cont_Int("EXE_KIRN", 0);
  if (Load_Run_Kirn(name) == 0) Put_Message_Line(kNotFound, static_cast<int>(kNotFound.size()));
  if (Kirn_Chain.quitChain != 0) {
    Kirn_Release_All();
    return false;
  }
  return true;
}
}  // namespace

void Run_Kirn_Program(int code) {
  if (Program_Frame.Splash_Shown != 0) return;
  Kirn_Mode_Switch(0);
  Kirn_Loader.argumentText.clear();
  Flush_Input_Events();
  Cursor_Refresh_Hook();
  Kirn_Reset_Chain();
  Kirn_Loader.stopChain = 0;
  Set_Program_Run_State(1);
  while (runNext(code) && Kirn_Loader.stopChain == 0 &&
         (code == kAskProgram || !Kirn_Chain.programStack.empty())) {}
  Set_Program_Run_State(0);
  Rubber_Band_Off();
}
