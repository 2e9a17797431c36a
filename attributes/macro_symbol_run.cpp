// Running a macro symbol file: the file opened, a pass over its lines for
// each placement (one undo step each), the question whether to place
// another one, and the caller's variables and input range put back however
// the run ends.
#include <string>

#include "attributes/macro_keywords.h"
#include "attributes/macro_pass.h"
#include "attributes/macro_programs.h"
#include "attributes/macro_run_state.h"
#include "attributes/variable_table.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/drawing_settings.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/file_name_forms.h"
#include "database/unit_files.h"
#include "graphics/pen_state.h"
#include "shell/toolbox_model.h"

namespace {

using yv::macro::Pass_End;

constexpr int kRunningMessage = 1184, kRepeatQuestion = 1186;

// What the caller had before the run, put back at every way out: its
// variables (once the run has taken the table over), the input range, the
// message window and the file unit.
class Caller_State {
 public:
  Caller_State() = default;
  Caller_State(const Caller_State&) = delete;
  Caller_State& operator=(const Caller_State&) = delete;
  ~Caller_State() {
    if (saved_) Variable_Table = Macro_Run_State.savedVariables;
    Close_Message_Window();
    Close_Unit(yv::macro::kFileUnit);
    Expression_State.Input_Lower_Limit = yv::variables::kLowestInput;
    Expression_State.Input_Upper_Limit = yv::variables::kHighestInput;
  }
  // The first fresh placement takes the caller's variables aside; later
  // ones only empty the table.
  void takeTable() {
    if (!saved_) Macro_Run_State.savedVariables = Variable_Table;
    saved_ = true;
    Init_Variables();
  }

 private:
  bool saved_ = false;
};

// The file of tool-button entry n, with the extension of macro symbol files.
std::string entryFile(int entry) {
  std::string name, arguments;
  int length = 0;
  Kirn_Button_Program(entry, name, length, arguments);
  if (yv::usedText(name).empty()) return std::string();
  std::string field = yv::fixedField(name, yv::names::kNameChars);
  Full_File_Name(field, length, yv::macro::kFileKind);
  return yv::usedText(field);
}

std::string trimmed(const std::string& name) {
  const std::string used = yv::usedTextBeforeNul(name);
  const std::size_t first = used.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : used.substr(first);
}

// Step A: the given file, or the one the user chooses (the last one run
// proposed). Status 0 when it is open.
void openMacroFile(const std::string& given, int& status) {
  Macro_Run_State_Record& r = Macro_Run_State;
  Window_Message(kRunningMessage);
  if (given.empty()) {
    std::string field = yv::fixedField(r.fileName, yv::names::kNameChars);
    Open_Named_File(yv::macro::kFileUnit, field, yv::macro::kFileKind, status);
    if (status == 0) r.fileName = yv::usedText(field);
  } else {
    r.fileName = given.substr(0, yv::names::kNameChars);
    std::string field = yv::fixedField(r.fileName, yv::names::kNameChars);
    Open_Named_File(yv::macro::kFileUnit, field, -yv::macro::kFileKind, status);
  }
}

enum class Next_Placement { again, fresh, none };

// After a pass: the printout, the current attributes, and unless the file
// said "%NOPR_REP" the question whether to place another one (yes keeps
// the variables, the angle and the settings; no starts afresh).
Next_Placement afterPass() {
  const Macro_Run_State_Record& r = Macro_Run_State;
  if (r.printFlag != 0) Message_Window(1);
  Restore_Attributes();
  if (r.noRepeat != 0) return Next_Placement::none;
  // Message lines no wait has shown yet are shown with the question.
  Show_Message_Window();
  const int answer = Ask_Yes_No(kRepeatQuestion, 1);
  Close_Message_Window();
  return answer == 1   ? Next_Placement::again
         : answer == 0 ? Next_Placement::fresh
                       : Next_Placement::none;
}

}  // namespace

void Run_Macro_Symbol_File(const std::string& name, int& status, int entry) {
  Macro_Run_State_Record& r = Macro_Run_State;
  const std::string given = entry >= 0 ? entryFile(entry) : trimmed(name);
  r.dimension = 2;
  r.noAngle = r.noLocation = r.noRepeat = 0;
  Apply_Text_Style();
  yv::macro::startTextSettings();
  Caller_State caller;
  for (;;) {
    openMacroFile(given, status);
    if (status != 0) return;
    Next_Placement next = Next_Placement::fresh;
    Pass_End end = Pass_End::placed;
    while (next != Next_Placement::none) {
      if (next == Next_Placement::fresh) {
        r.angle = 0.0, r.sine = 0.0, r.cosine = 1.0;
        caller.takeTable();
      }
      end = yv::macro::runPass();
      if (end != Pass_End::placed) break;
      next = afterPass();
    }
    // A cancelled location or pick goes back to the file prompt; a file
    // given by name would only be opened again, so that the user could
    // never leave: its run ends there.
    if (end != Pass_End::cancelledPick || !given.empty()) break;
  }
  status = 0;
}
