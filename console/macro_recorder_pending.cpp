#include "base/pending.h"
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"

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

// Pending: no question text is asked or written yet.
void Write_Mex_Question(int) { YV_PENDING(); }
