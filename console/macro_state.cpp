#include "console/macro_state.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <chrono>
#include <deque>
#include <string>
#include <thread>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "console/key_wait.h"
#include "console/conversions.h"
#include "console/text_utils.h"
#include "console/dialog_forms.h"
#include "console/typed_input.h"
#include "geometry/clocks.h"
#include "graphics/device_output.h"
#include "graphics/locator_waits.h"

YV_ENGINE_RECORD(MacroInputState, Macro_Input_State);

namespace {

constexpr int kLineField = 512;

struct Playback {
  std::deque<std::string> lines;
  std::deque<std::string> taken;  // for stepping back
  std::deque<yv::MacroKeyAnswer> keys;
  std::deque<yv::MacroKeyAnswer> takenKeys;  // for a rewind
  bool failNext = false;
};

Playback& playback() {
  static Playback p;
  return p;
}

std::vector<std::string>& recording() {
  static std::vector<std::string> lines;
  return lines;
}

// Seven words of the macro state are saved per push.
constexpr std::array<int, 7> kSavedWords = {
    yv::kMacroRecording, yv::kMacroPlaying,  yv::kMacroPause,         yv::kMacroFast,
    yv::kMacroUnit,      yv::kMacroFileFlag, yv::kMacroAnswerFromUser};
std::vector<std::array<int, 7>>& stateStack() {
  static std::vector<std::array<int, 7>> stack;
  return stack;
}

}  // namespace

namespace yv {

void startPlayback(std::vector<std::string> lines, int unit) {
  auto& p = playback();
  p.lines.assign(lines.begin(), lines.end());
  p.taken.clear();
  p.takenKeys.clear();
  macroWord(kMacroPlaying) = 1;
  macroWord(kMacroUnit) = unit;
}

void queueMacroKey(const MacroKeyAnswer& key) {
  playback().keys.push_back(key);
  macroWord(kMacroPlaying) = 1;
  if (macroWord(kMacroUnit) == 0) macroWord(kMacroUnit) = kTranscriptUnit;
}

void failNextMacroLine() { playback().failNext = true; }

const std::vector<std::string>& recordedLines() { return recording(); }

void startRecording() {
  recording().clear();
  macroWord(kMacroRecording) = 1;
}

bool keyAnswerFromMacro(int& code, int& value, int& kind) {
  constexpr int kUserAnswers = 5;
  if (macroWord(kMacroPlaying) == 0) return false;
  int flag = 0, end = 0;
  Read_Mex_Key(code, value, kind, flag, end);
  return end == 0 && kind != kUserAnswers;
}

bool playbackRewindable() { return !playback().taken.empty() || !playback().takenKeys.empty(); }

bool rewindPlayback() {
  auto& p = playback();
  if (!playbackRewindable()) return false;
  p.lines.insert(p.lines.begin(), p.taken.begin(), p.taken.end());
  p.keys.insert(p.keys.begin(), p.takenKeys.begin(), p.takenKeys.end());
  p.taken.clear();
  p.takenKeys.clear();
  macroWord(kMacroPlaying) = 1;
  if (macroWord(kMacroUnit) == 0) macroWord(kMacroUnit) = kTranscriptUnit;
  return true;
}

void resetMacroState() {
  Macro_Input_State = MacroInputState{};
  playback() = Playback{};
  recording().clear();
  stateStack().clear();
}
YV_ENGINE_RESET_HOOK(resetMacroState);

}  // namespace yv

void Push_Macro_State() {
  YV_PENDING();
  std::array<int, 7> saved{};
  for (std::size_t i = 0; i < kSavedWords.size(); ++i) saved[i] = yv::macroWord(kSavedWords[i]);
  stateStack().push_back(saved);
  yv::macroWord(yv::kMacroStackDepth) = static_cast<int>(stateStack().size());
}

void Pop_Macro_State() {
  YV_PENDING();
  if (stateStack().empty()) return;
  const auto saved = stateStack().back();
  stateStack().pop_back();
  for (std::size_t i = 0; i < kSavedWords.size(); ++i) yv::macroWord(kSavedWords[i]) = saved[i];
  yv::macroWord(yv::kMacroStackDepth) = static_cast<int>(stateStack().size());
}

void Suspend_Macro_Input(int n) {
  YV_PENDING();
  if (n >= 1) {
    Push_Macro_State();
    yv::macroWord(yv::kMacroPlaying) = 0;
    // The answers taken inside are not the user's own: they stay out of
    // the recording, which the pop switches on again.
    yv::macroWord(yv::kMacroRecording) = 0;
    if (n == 3) {
      yv::macroWord(yv::kMacroRecording) = 0;
      yv::macroWord(yv::kMacroFileFlag) = 0;
    }
  } else {
    Pop_Macro_State();
  }
}

void Read_Mex_Line(std::string& line, int& end, int& error) {
  YV_PENDING();
  auto& p = playback();
  end = 0;
  error = 0;
  if (line.size() < kLineField) line.resize(kLineField, ' ');
  if (p.failNext) {
    p.failNext = false;
    error = 1;
    return;
  }
  if (p.lines.empty()) {
    end = 1;
    return;
  }
  yv::assignPadded(line, p.lines.front());
  p.taken.push_back(p.lines.front());
  p.lines.pop_front();
}

void Read_Mex_Key(int& code, int& value, int& kind, int& flag, int& end) {
  YV_PENDING();
  auto& p = playback();
  end = 0;
  if (p.keys.empty()) {
    end = 1;
    End_Mex_Playback();
    return;
  }
  const yv::MacroKeyAnswer k = p.keys.front();
  p.keys.pop_front();
  p.takenKeys.push_back(k);
  code = k.code;
  value = k.value;
  kind = k.kind;
  flag = k.flag;
}

void Read_Mex_Answer(int& position, int& key, int& status) {
  YV_PENDING();
  int value = 0, kind = 0, flag = 0, end = 0;
  status = 0;
  if (yv::macroWord(yv::kMacroPlaying) == 0) return;
  Read_Mex_Key(position, value, kind, flag, end);
  if (end == 0) {
    key = kind;
    status = 1;
  }
}

void End_Mex_Playback() {
  YV_PENDING();
  yv::macroWord(yv::kMacroPlaying) = 0;
  playback().lines.clear();
  playback().keys.clear();
}

void End_Macro_Run() {
  YV_PENDING();
  End_Mex_Playback();
}

// Stopping the playing macro is ending its playback.
void Stop_Macro() { Stop_Mex_Playback(); }

void Stop_Mex_Playback() {
  YV_PENDING();
  End_Mex_Playback();
}

void Run_Macro_File(int n, const std::string& /*name*/, int request) {
  YV_PENDING();
  yv::notePendingCall("Run_Macro_File", {n, request});
}

void Record_Mex_Line(std::string_view text) {
  YV_PENDING();
  Write_Mex_Line(text, Len_Trim(text));
}

void Write_Mex_Line(std::string_view text, int length) {
  YV_PENDING();
  if (!yv::macroRecordingOn()) return;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  yv::writeMacroRecord(text.substr(0, n));
  ++yv::macroWord(yv::kMacroAnswerCount);
}

void yv::writeMacroRecord(std::string_view line) {
  if (!macroRecordingOn()) return;
  recording().emplace_back(trimmedRight(line));
}

void Write_Mex_Button(int code, int value, int kind, int flag) {
  YV_PENDING();
  if (!yv::macroRecordingOn()) return;
  // The button record: kind, flag, code and value (4 columns), area code.
  recording().push_back(yv::formatI(kind, 1) + yv::formatI(flag, 1) + yv::formatI(code, 4) +
                        yv::formatI(value, 4) + yv::formatI(1, 3));
}

bool yv::macroRecordingOn() {
  return macroWord(kMacroRecording) != 0 || macroWord(kMacroFileFlag) != 0;
}

void Write_Mex_Key(int code, int value, int kind, int flag, std::string_view tag, int tagLength) {
  if (!yv::macroRecordingOn()) return;
  // The key record: kind, flag, code and value (4 columns), area code and
  // the first 30 characters of the tag.
  std::string_view used = tag.substr(
      0, static_cast<std::size_t>(std::clamp(tagLength, 0, static_cast<int>(tag.size()))));
  recording().push_back(yv::formatI(kind, 1) + yv::formatI(flag != 0 ? 1 : 0, 1) +
                        yv::formatI(std::max(code, -999), 4) + yv::formatI(value, 4) +
                        yv::formatI(1, 3) + yv::fixedField(used, 30));
}

void Mex_Question_Line(std::string& line) {
  YV_PENDING();
  int end = 0, error = 0;
  Read_Mex_Line(line, end, error);
  if (end != 0 || error != 0) yv::assignPadded(line, "MEX>> ");
}

void Mex_Step_Back(int n) {
  YV_PENDING();
  for (int i = 0; i < n; ++i) {
    // Only the recordings are stepped back here: stepping a playing source
    // back onto an answer that was just rejected would replay it forever.
    if (yv::macroRecordingOn() && !recording().empty()) recording().pop_back();
  }
}

void Note_File_Prompt_In_Macro() {
  if (Is_Slideshow_Running() != 0) yv::macroWord(yv::kMacroAskFileNames) = 1;
  if (Is_Recorder_Open() != 0) yv::macroWord(yv::kMacroAskFileNames) = 0;
}
