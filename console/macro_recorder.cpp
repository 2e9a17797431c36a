// The macro recorder: every answer from its start to its stop goes to
// MACROCOM.MEX in the work folder, and the question a recorded answer asks
// when the macro plays.
#include "console/macro_recorder.h"

#include <string>
#include <string_view>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/macro_record_writing.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/typed_input.h"
#include "database/unit_files.h"
#include "graphics/interrupt_polling.h"

namespace {
constexpr int kRecordingMessage = 1320, kRecordingHint = 2547, kRecordingEndedMessage = 1321;
constexpr int kCannotOpenMessage = 1332, kQuestionMessage = 1331;
constexpr int kMacroKind = 19;
constexpr int kEndCode = 99, kEndValue = 99, kEndPadding = 98;
constexpr const char* kEndTag = "MEXEND";
constexpr const char* kRecorderFile = "MACROCOM.MEX";

// The name the recorder file was opened under, for its close.
std::string& recorderName() {
  static std::string name;
  return name;
}
void resetRecorderName() { recorderName().clear(); }
YV_ENGINE_RESET_HOOK(resetRecorderName);
}  // namespace

void Start_Mex_Recording() {
  Prompt_Message(kRecordingMessage);
  Prompt_Message(kRecordingHint);
  std::string name = yv::fixedField(kRecorderFile, 256);
  int result = 0;
  // Named, not asked for, and replaced without a question: the recorder
  // always writes MACROCOM.MEX in the work folder.
  Open_Unit_File(-yv::kMacroFileUnit, name, -kMacroKind, result);
  if (result != 0) {
    Prompt_Message(kCannotOpenMessage);
    return;
  }
  recorderName() = name;
  Flush_Input_Events();
  Cursor_Refresh_Hook();
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  yv::macroWord(yv::kMacroRecording) = 1;
  yv::macroWord(yv::kMacroUnit) = yv::kMacroFileUnit;
  yv::macroWord(yv::kMacroFileFlag) = 1;
  yv::macroWord(yv::kMacroRecorderOpen) = 1;
  Push_Macro_State();
}

void Stop_Mex_Recording() {
  Prompt_Message(kRecordingEndedMessage);
  const std::string tag = kEndTag;
  Write_Mex_Key(kEndCode, kEndValue, 0, 0, tag, static_cast<int>(tag.size()));
  Write_Mex_Key(kEndCode, kEndPadding, 0, 0, tag, static_cast<int>(tag.size()));
  Write_Mex_Key(kEndCode, kEndPadding, 0, 0, tag, static_cast<int>(tag.size()));
  int result = 0;
  Close_Unit_File(yv::kMacroFileUnit, recorderName(), result);
  Pop_Macro_State();
  yv::macroWord(yv::kMacroUnit) = yv::kTranscriptUnit;
  yv::macroWord(yv::kMacroFileFlag) = 0;
  yv::macroWord(yv::kMacroRecorderOpen) = 0;
}

namespace {
constexpr int kAsk = 1, kWrite = 2, kAskAndWrite = 3;
constexpr const char* kQuestionMark = "MEX>> ";
constexpr int kAsTyped = 0, kKeepOutOfEveryRecording = 3;
// The question text stays until it is asked again.
std::string& questionText() {
  static std::string text;
  return text;
}
void resetQuestionText() { questionText().clear(); }
YV_ENGINE_RESET_HOOK(resetQuestionText);

void askQuestion() {
  Close_Message_Window();
  Open_Message_Window();
  Show_Message(kQuestionMessage);
  Clear_Prompt_Line();
  Show_Message_Window();
  std::string answer(256, ' ');
  int rc = 0;
  // Kept as typed (the user reads it at playback), neither taken from nor
  // written to the recordings.
  Suspend_Macro_Input(kKeepOutOfEveryRecording);
  Read_Input_Line(answer, rc, kAsTyped, "", 0, ' ');
  Suspend_Macro_Input(0);
  questionText() = rc == 0 ? yv::usedText(answer.substr(0, 256)) : std::string();
  Close_Message_Window();
}
}  // namespace

void yv::setMacroQuestionText(std::string_view text) { questionText() = trimmedRight(text); }

void Write_Mex_Question(int mode) {
  if (mode == kAsk || (mode == kAskAndWrite && yv::macroWord(yv::kMacroFileFlag) != 0))
    askQuestion();
  if (mode == kWrite || mode == kAskAndWrite) {
    const std::string line = std::string(kQuestionMark) + questionText();
    yv::mex::writeMacroFileLine(line);
    yv::captureMacroRecord(line);
  }
}
