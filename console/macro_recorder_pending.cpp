#include <string>
#include <string_view>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "base/fixed_text.h"
#include "console/text_utils.h"

namespace {
constexpr int kRecordingMessage = 1320, kRecordingHint = 2547, kRecordingEndedMessage = 1321;
constexpr int kEndCode = 99, kEndValue = 99, kEndPadding = 98;
constexpr const char* kEndTag = "MEXEND";
}  // namespace

// Pending: the recording is kept in memory (the playback's line list); the
// file MACROCOM.MEX is not written yet. The flags are those of a recording.
void Start_Mex_Recording() {
  YV_PENDING();
  Prompt_Message(kRecordingMessage);
  Prompt_Message(kRecordingHint);
  yv::startRecording();
  yv::macroWord(yv::kMacroUnit) = yv::kMacroFileUnit;
  yv::macroWord(yv::kMacroFileFlag) = 1;
  yv::macroWord(yv::kMacroRecorderOpen) = 1;
  Push_Macro_State();
}

void Stop_Mex_Recording() {
  YV_PENDING();
  Prompt_Message(kRecordingEndedMessage);
  Write_Mex_Key(kEndCode, kEndValue, 0, 0, kEndTag, 6);
  Write_Mex_Key(kEndCode, kEndPadding, 0, 0, kEndTag, 6);
  Write_Mex_Key(kEndCode, kEndPadding, 0, 0, kEndTag, 6);
  Pop_Macro_State();
  yv::macroWord(yv::kMacroUnit) = yv::kTranscriptUnit;
  yv::macroWord(yv::kMacroFileFlag) = 0;
  yv::macroWord(yv::kMacroRecorderOpen) = 0;
}

namespace {
constexpr int kAsk = 1, kWrite = 2, kAskAndWrite = 3;
constexpr const char* kQuestionMark = "MEX>> ";
// The question text stays until it is asked again.
std::string& questionText() {
  static std::string text;
  return text;
}
void resetQuestionText() { questionText().clear(); }
YV_ENGINE_RESET_HOOK(resetQuestionText);
}  // namespace

void yv::setMacroQuestionText(std::string_view text) { questionText() = trimmedRight(text); }

// Pending: the question text is not asked at the keyboard yet (mode 1 keeps
// the text given before); the question line is written.
void Write_Mex_Question(int mode) {
  if (mode == kAsk || (mode == kAskAndWrite && yv::macroWord(yv::kMacroFileFlag) != 0))
    YV_PENDING();
  if (mode == kWrite || mode == kAskAndWrite)
    yv::writeMacroRecord(std::string(kQuestionMark) + questionText());
}
