// The macro input record, the stack its flags are saved on, and the doubles
// that give a playing source as a list of lines and catch what is recorded.
#include "console/macro_state.h"

#include <array>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/macro_sources.h"
#include "console/output_areas.h"
#include "console/typed_input.h"

YV_ENGINE_RECORD(MacroInputState, Macro_Input_State);

namespace {

// The words a push saves, in the order pushed; the depth goes first so that
// a pop restores it last.
constexpr std::array<int, 7> kSavedWords = {
    yv::kMacroStackDepth,     yv::kMacroPlaying, yv::kMacroSavedPlaying, yv::kMacroRecording,
    yv::kMacroSavedRecording, yv::kMacroUnit,    yv::kMacroFileFlag};

std::vector<int>& stateStack() {
  static std::vector<int> stack;
  return stack;
}

std::array<int, 7>& snapshot() {
  static std::array<int, 7> words{};
  return words;
}

// The last record lines written, for the look of a recording without its
// files; the oldest go once there are many.
constexpr std::size_t kCapturedLines = 4096;
struct Capture {
  std::vector<std::string> lines;
};
Capture& capture() {
  static Capture c;
  return c;
}

}  // namespace

namespace yv {

void startPlayback(std::vector<std::string> lines, int unit) {
  // A transcript ends with its closing blank line, which is never read back.
  if (unit == kTranscriptUnit) lines.emplace_back(" ");
  mex::setListedSource(unit, lines);
  macroWord(kMacroLookAhead) = 0;
  macroWord(kMacroPlaying) = 1;
  macroWord(kMacroUnit) = unit;
}

void queueMacroKey(const MacroKeyAnswer& key) {
  mex::queueListedKey(formatI(key.kind, 1) + formatI(key.flag != 0 ? 1 : 0, 1) +
                      formatI(key.code, 4) + formatI(key.value, 4) + formatI(Get_Output_Area(), 3));
  macroWord(kMacroPlaying) = 1;
  if (macroWord(kMacroUnit) == 0) macroWord(kMacroUnit) = kTranscriptUnit;
}

void failNextMacroLine() { mex::failNextListedLine(); }

const std::vector<std::string>& recordedLines() { return capture().lines; }

void startRecording() {
  capture().lines.clear();
  macroWord(kMacroRecording) = 1;
}

bool macroRecordingOn() {
  return macroWord(kMacroRecording) != 0 || macroWord(kMacroFileFlag) != 0;
}

void captureMacroRecord(std::string_view line) {
  auto& lines = capture().lines;
  if (lines.size() >= kCapturedLines)
    lines.erase(lines.begin(), lines.begin() + kCapturedLines / 2);
  lines.emplace_back(line);
}

void dropCapturedRecord() {
  if (!capture().lines.empty()) capture().lines.pop_back();
}

bool keyAnswerFromMacro(int& code, int& value, int& kind) {
  if (macroWord(kMacroPlaying) == 0) return false;
  int flag = 0, end = 0;
  Read_Mex_Key(code, value, kind, flag, end);
  return end == 0 && kind != kMacroQuestionKind;
}

bool playbackRewindable() { return mex::listedSourceRead(); }

bool rewindPlayback() {
  if (!mex::rewindListedSource()) return false;
  macroWord(kMacroLookAhead) = 0;
  macroWord(kMacroPlaying) = 1;
  if (macroWord(kMacroUnit) == 0) macroWord(kMacroUnit) = kTranscriptUnit;
  return true;
}

void resetMacroState() {
  Macro_Input_State = MacroInputState{};
  mex::clearListedSources();
  capture() = Capture{};
  stateStack().clear();
  snapshot().fill(0);
}
YV_ENGINE_RESET_HOOK(resetMacroState);

}  // namespace yv

void Push_Macro_State() {
  for (int word : kSavedWords) stateStack().push_back(yv::macroWord(word));
  ++yv::macroWord(yv::kMacroStackDepth);
}

void Pop_Macro_State() {
  if (yv::macroWord(yv::kMacroStackDepth) <= 0 || stateStack().size() < kSavedWords.size()) return;
  for (auto word = kSavedWords.rbegin(); word != kSavedWords.rend(); ++word) {
    yv::macroWord(*word) = stateStack().back();
    stateStack().pop_back();
  }
}

void Suspend_Macro_Input(int n) {
  if (n < 1) {
    Pop_Macro_State();
    return;
  }
  Push_Macro_State();
  if (n >= 3) yv::macroWord(yv::kMacroFileFlag) = 0;
  yv::macroWord(yv::kMacroRecording) = 0;
  yv::macroWord(yv::kMacroSavedRecording) = 0;
  if (n >= 2) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    yv::macroWord(yv::kMacroSavedPlaying) = 0;
  }
}

void Snapshot_Macro_State() {
  for (std::size_t i = 0; i < kSavedWords.size(); ++i)
    snapshot()[i] = yv::macroWord(kSavedWords[i]);
}

void Restore_Macro_Snapshot() {
  for (std::size_t i = 0; i < kSavedWords.size(); ++i)
    yv::macroWord(kSavedWords[i]) = snapshot()[i];
}

void Note_File_Prompt_In_Macro() {
  if (Is_Slideshow_Running() != 0) yv::macroWord(yv::kMacroAskFileNames) = 1;
  if (yv::macroWord(yv::kMacroRecorderOpen) != 0) yv::macroWord(yv::kMacroAskFileNames) = 0;
}
