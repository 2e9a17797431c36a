// The writers of key, button and typed answers, and the step back over
// answers already recorded.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/recording_file.h"
#include "base/units.h"
#include "bridge/bridge.h"
#include "console/conversions.h"
#include "console/macro_record_writing.h"
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/text_utils.h"

namespace {

constexpr int kLowestCode = -999;
constexpr std::size_t kTagChars = 30;
constexpr int kTranscriptLineMax = 256;
constexpr const char* kQuestionHead = "MEX>> ";

bool writingMacroFile() { return yv::macroWord(yv::kMacroFileFlag) != 0; }

// Kind, flag, code and value (4 columns each) and the output area code.
std::string buttonRecord(int kind, int flag, int code, int value, int area) {
  return yv::formatI(kind, 1) + yv::formatI(flag, 1) + yv::formatI(code, 4) +
         yv::formatI(value, 4) + yv::formatI(area, 3);
}

// The macro file's line last written and the one before it: a step back
// reads them to see whether a question goes with the answer.
std::string readBackLine() {
  std::string line(80, ' ');
  int status = 0;
  Unit_Read_Line(yv::kMacroFileUnit, line, status);
  Backspace_Unit(yv::kMacroFileUnit);
  return status == 0 ? yv::usedText(line) : std::string();
}

void stepMacroFileBack(int n) {
  for (int i = 0; i < n; ++i) {
    Backspace_Unit(yv::kMacroFileUnit);
    yv::dropCapturedRecord();
  }
  if (readBackLine().rfind(kQuestionHead, 0) != 0) return;
  // An answer left to the user at playback: its "?" or asked line goes too,
  // and a "?" is pending again for the next answer.
  Backspace_Unit(yv::kMacroFileUnit);
  yv::dropCapturedRecord();
  if (readBackLine() == "?") yv::macroWord(yv::kMacroQuestionPending) = 1;
}

}  // namespace

void yv::mex::writeMacroFileLine(std::string_view line) {
  int status = 0;
  Unit_Write_Formatted(kMacroFileUnit, "(a)", {line}, status);
}

void yv::mex::writeAnswerRecord(const std::function<void()>& toTranscript,
                                const std::string& transcriptForm, const std::string& macroForm,
                                bool questionAllowed) {
  ++macroWord(kMacroAnswerCount);
  toTranscript();
  if (!writingMacroFile()) {
    captureMacroRecord(transcriptForm);
  } else if (questionAllowed && macroWord(kMacroQuestionPending) != 0) {
    // The answer is left to the user at playback: "?" and the question.
    writeMacroFileLine("?");
    captureMacroRecord("?");
    Write_Mex_Question(2);
    macroWord(kMacroQuestionPending) = 0;
  } else {
    writeMacroFileLine(macroForm);
    captureMacroRecord(macroForm);
  }
  trsHook(0);
}

void Write_Mex_Button(int code, int value, int kind, int flag) {
  if (!yv::macroRecordingOn()) return;
  const int area = Get_Output_Area();
  const int f = flag != 0 ? 1 : 0;
  const int c = std::max(code, kLowestCode);
  const std::string record = buttonRecord(kind, f, c, value, area);
  yv::mex::writeAnswerRecord([&] { trsWriteButton(kind, f, c, value, area); }, record, record,
                             true);
}

void Write_Mex_Key(int code, int value, int kind, int flag, std::string_view tag, int tagLength) {
  if (!yv::macroRecordingOn()) return;
  const int area = Get_Output_Area();
  const int f = flag != 0 ? 1 : 0;
  const int c = std::max(code, kLowestCode);
  const std::size_t used = std::min<std::size_t>(
      {tag.size(), static_cast<std::size_t>(std::max(tagLength, 0)), kTagChars});
  const std::string_view kept = tag.substr(0, used);
  const std::string record =
      buttonRecord(kind, f, c, value, area) + yv::fixedField(kept, kTagChars);
  yv::mex::writeAnswerRecord([&] { Write_Transcript_Key_Tag(kind, f, c, value, area, kept); },
                             record, record, false);
}

void Record_Mex_Line(std::string_view text) { Write_Mex_Line(text, Len_Trim(text)); }

void Write_Mex_Line(std::string_view text, int length) {
  if (!yv::macroRecordingOn()) return;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::string used(yv::trimmedRight(text.substr(0, n)));
  ++yv::macroWord(yv::kMacroAnswerCount);
  Write_Transcript_Line(used, std::min(static_cast<int>(used.size()), kTranscriptLineMax));
  if (writingMacroFile()) {
    yv::mex::writeMacroFileLine(used);
    yv::captureMacroRecord(used);
    // A line the user answers at playback carries its question.
    if (used.size() > 1 && used.rfind("??", 0) == 0) Write_Mex_Question(3);
  } else {
    yv::captureMacroRecord(used);
  }
  trsHook(0);
}

void Mex_Step_Back(int n) {
  if (n < 1) return;
  if (yv::macroRecordingOn()) {
    for (int i = 0; i < n; ++i) trsStepBack();
    if (writingMacroFile()) {
      stepMacroFileBack(n);
    } else {
      for (int i = 0; i < n; ++i) yv::dropCapturedRecord();
    }
  }
  // A playing macro is not stepped back: it would give the answer just
  // refused again, for ever.
}
