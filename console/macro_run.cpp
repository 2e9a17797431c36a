// Running a macro file: its answers and commands are taken from unit 7 by a
// command loop of its own until the file or an end record ends it; and the
// end of a playing source.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "base/units.h"
#include "console/drawing_settings.h"
#include "console/key_wait.h"
#include "console/macro_directives.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/file_name_forms.h"
#include "database/unit_files.h"
#include "graphics/data_file_lookup.h"
#include "graphics/interrupt_polling.h"
#include "kirn/program_run.h"
#include "shell/command_loop.h"

namespace {

constexpr int kMacroKind = 19;
constexpr int kRecorderBusyMessage = 1250, kDefaultMacroMessage = 1322;
constexpr int kMacroEndedMessage = 1412, kMacroEndedNote = 509;
constexpr int kPlaybackEndedPrompt = 1323, kReplayEndedPrompt = 217;
constexpr int kEndedLines[2] = {681, 606};
constexpr int kFirstStartMacro = 1, kLastStartMacro = 99;
constexpr int kFirstKeyWord = 6, kEndCopyWords[2] = {25, 26}, kEndClearedWord = 27;
constexpr const char* kProgramExtension = ".Y2X";
constexpr int kProgramRefusedMessage = 4046, kRunProgramQuestion = 4047;

struct MacroRunState {
  std::string defaultName = "MACROCOM.MEX";
  int endedPause = 0, endedFast = 0;  // the speed of the last replay ended
  int depth = 0;                      // macro runs begun and not yet ended
};
MacroRunState& runState() {
  static MacroRunState s;
  return s;
}
void resetRunState() { runState() = MacroRunState{}; }
YV_ENGINE_RESET_HOOK(resetRunState);

// The numbered start macro n ("YVINIT07.MEX"); n is kept within 1 to 99.
std::string startMacroName(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "YVINIT%02d.MEX",
                std::clamp(n, kFirstStartMacro, kLastStartMacro));
  return name;
}

bool namesProgram(const std::string& name) {
  const std::string upper = yv::upperCase(name);
  const std::size_t at = upper.find(kProgramExtension);
  return at != std::string::npos;
}

// A program named by a macro runs from the program folder under its own
// plain name only: a name with folder parts could run anything anywhere.
// While a macro plays the user is asked first.
void runNamedProgram(const std::string& text) {
  const std::string upper = yv::upperCase(text);
  const std::size_t end = upper.find(kProgramExtension) + 4;
  const std::string program = text.substr(0, end);
  std::string arguments = end < text.size() ? text.substr(end) : std::string();
  if (!arguments.empty() && arguments[0] == ' ') arguments.erase(0, 1);
  if (program.find_first_of("/\\:") != std::string::npos ||
      program.find("..") != std::string::npos) {
    Prompt_Message_Text(kProgramRefusedMessage, program, static_cast<int>(program.size()));
    return;
  }
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    Suspend_Macro_Input(2);
    const int yes = Ask_Yes_No_Text(yv::messageText(kRunProgramQuestion) + " " + program, 0);
    Suspend_Macro_Input(0);
    if (yes != 1) return;
  }
  Exe_Kirn(program, yv::usedText(arguments), 0, 0);
}

// The prompt state that the macro's commands change, put back after it.
struct SavedPromptState {
  OptionPanelState panel;
  PromptLineState line;
};

}  // namespace

std::string yv::lastMacroName() { return runState().defaultName; }

void yv::endedReplaySpeed(int& pause, int& fast) {
  pause = runState().endedPause;
  fast = runState().endedFast;
}

void Run_Macro_File(int n, const std::string& givenName, int /*request*/) {
  if (yv::macroWord(yv::kMacroUnit) == yv::kMacroFileUnit) {
    Prompt_Message(kRecorderBusyMessage);
    return;
  }
  std::string name = yv::usedText(givenName);
  if (n == 0 && name.empty() && yv::macroWord(yv::kMacroPlaying) != 0) {
    std::string line(512, ' ');
    int end = 0, error = 0;
    Read_Mex_Line(line, end, error);
    if (end != 0 || error != 0) {
      End_Mex_Playback();
      return;
    }
    name = yv::usedText(line);
  }
  if (name.empty() && n == 0) {
    Show_Message(kDefaultMacroMessage);
    name = runState().defaultName;
  } else if (name.empty()) {
    name = startMacroName(n < 0 ? 1 : n);
    int missing = 0;
    Check_Data_File(name, missing);
    if (missing != 0) return;
  }
  if (namesProgram(name)) {
    runNamedProgram(name);
    return;
  }
  std::string field = yv::fixedField(name, 256);
  int length = 0, result = 0;
  Full_File_Name(field, length, kMacroKind);
  // The name is given: it is looked for, not asked for.
  Open_Named_File(yv::kMacroFileUnit, field, -kMacroKind, result);
  if (result != 0) return;
  runState().defaultName = yv::usedText(field);

  const int unit = yv::macroWord(yv::kMacroUnit);
  yv::macroWord(yv::kMacroSavedPlaying) = yv::macroWord(yv::kMacroPlaying);
  yv::macroWord(yv::kMacroSavedFast) = yv::macroWord(yv::kMacroFast);
  yv::macroWord(yv::kMacroSavedPause) = yv::macroWord(yv::kMacroPause);
  yv::macroWord(yv::kMacroSavedRecording) = yv::macroWord(yv::kMacroRecording);
  Push_Macro_State();
  Flush_Input_Events();
  Cursor_Refresh_Hook();
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  Rewind_Unit(yv::kMacroFileUnit);
  yv::macroWord(yv::kMacroUnit) = yv::kMacroFileUnit;
  yv::macroWord(yv::kMacroRecording) = 0;
  yv::macroWord(yv::kMacroPlaying) = 1;
  yv::macroWord(yv::kMacroFast) = 1;
  yv::macroWord(yv::kMacroPause) = 0;
  const SavedPromptState saved{Option_Panel_State, Prompt_Line_State};
  ++runState().depth;

  Rubber_Band_Off();
  Run_Nested_Command_Loop();

  Close_Message_Window();
  const std::string shown = yv::usedText(field);
  Prompt_Message_Text(kMacroEndedMessage, shown, static_cast<int>(shown.size()));
  Show_Message(kMacroEndedNote);
  yv::macroWord(yv::kMacroUnit) = unit;
  yv::macroWord(yv::kMacroPlaying) = yv::macroWord(yv::kMacroSavedPlaying);
  yv::macroWord(yv::kMacroRecording) = yv::macroWord(yv::kMacroSavedRecording);
  yv::macroWord(yv::kMacroLinePlaying) = yv::macroWord(yv::kMacroPlaying);
  yv::macroWord(yv::kMacroLineRecording) = yv::macroWord(yv::kMacroRecording);
  yv::macroWord(yv::kMacroFast) = yv::macroWord(yv::kMacroSavedFast);
  yv::macroWord(yv::kMacroPause) = yv::macroWord(yv::kMacroSavedPause);
  Option_Panel_State = saved.panel;
  Prompt_Line_State = saved.line;
  if (yv::macroWord(yv::kMacroPlaying) == 0) Rubber_Band_Off();
  Apply_Text_Style();
}

void End_Macro_Run() {
  // Only a run begun pops its state: an end read twice leaves the state of
  // the caller alone.
  if (runState().depth > 0) {
    --runState().depth;
    Pop_Macro_State();
  }
  yv::endBackgroundDrawing();
  yv::macroWord(yv::kMacroUnit) = yv::kTranscriptUnit;
  yv::macroWord(yv::kMacroLineUnit) = yv::kTranscriptUnit;
  yv::macroWord(yv::kMacroPlaying) = yv::macroWord(yv::kMacroSavedPlaying);
  yv::macroWord(yv::kMacroFast) = yv::macroWord(yv::kMacroSavedFast);
  yv::macroWord(yv::kMacroPause) = yv::macroWord(yv::kMacroSavedPause);
  yv::macroWord(yv::kMacroRecording) = yv::macroWord(yv::kMacroSavedRecording);
  for (int word : kEndCopyWords) yv::macroWord(word) = yv::macroWord(yv::kMacroPlaying);
  yv::macroWord(yv::kMacroLinePlaying) = yv::macroWord(yv::kMacroPlaying);
  yv::macroWord(yv::kMacroLineRecording) = yv::macroWord(yv::kMacroRecording);
  yv::macroWord(kEndClearedWord) = 0;
  Close_Unit(yv::kMacroFileUnit);
  End_Nested_Command_Loop();
  int noDelay = -1;
  Slideshow_Delay(1, noDelay);
}

void End_Mex_Playback() {
  Open_Message_Window();
  if (yv::macroWord(yv::kMacroUnit) == yv::kMacroFileUnit) {
    Prompt_Message(kPlaybackEndedPrompt);
    for (int n : kEndedLines) Show_Message(n);
    Clear_Prompt_Line();
    Show_Message_Window();
    if (yv::macroWord(yv::kMacroSavedPlaying) == 0) {
      int wait = 0;
      Pause_For_Key(wait);
    }
    Close_Message_Window();
    End_Macro_Run();
    return;
  }
  // The end of a transcript replay: the user's work goes on being recorded.
  Prompt_Message(kReplayEndedPrompt);
  for (int n : kEndedLines) Show_Message(n);
  // Shown, not waited for: the replay's end leaves the user at work.
  Show_Message_Window();
  Close_Message_Window();
  runState().endedPause = yv::macroWord(yv::kMacroPause);
  runState().endedFast = yv::macroWord(yv::kMacroFast);
  yv::macroWord(yv::kMacroPlaying) = 0;
  yv::macroWord(yv::kMacroSavedPlaying) = 0;
  for (int word : kEndCopyWords) yv::macroWord(word) = 0;
  yv::macroWord(yv::kMacroLinePlaying) = 0;
  yv::macroWord(yv::kMacroLineUnit) = yv::kTranscriptUnit;
  yv::macroWord(yv::kMacroRecording) = 1;
  yv::macroWord(yv::kMacroPause) = 0;
  yv::macroWord(yv::kMacroFast) = 0;
  yv::macroWord(kFirstKeyWord) = 1;
}

// Stopping the playing macro is ending its playback.
void Stop_Macro() { End_Mex_Playback(); }
void Stop_Mex_Playback() { End_Mex_Playback(); }
