// The pace of a replay: the speed control between replayed steps and the
// pauses and waits for a key.
#include "console/playback_pacing.h"

#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "console/dialog_forms.h"
#include "console/key_wait.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "graphics/locator_waits.h"
#include "gui/pumping_wait.h"
#include "links/slideshow_state.h"

YV_ENGINE_RECORD(Replay_Speed_State_Record, Replay_Speed_State);

using namespace yv::pacing;

namespace {

constexpr unsigned kMsPerTenth = 100;
constexpr int kPlayingPauseTenths = 10;  // between the steps of a playing macro
constexpr int kCancelKind = 4;           // the dialog's cancel (Escape, its close box)
constexpr int kCancelledKey = -99;
constexpr int kButtonKindsUpTo = 17;  // event kinds 3 to 17 cancel a wait for a key
constexpr int kAnswerChars = 256;
constexpr char kEscape = 27;
constexpr int kLongestPauseTenths = 24 * 60 * 60 * 10;

int& word(int n) { return yv::macroWord(n); }

void setSpeed(int pause, int fast) {
  word(yv::kMacroPause) = pause;
  word(yv::kMacroFast) = fast;
}

bool endsReplayKey(char c) { return c == '~' || c == '$'; }

// One answer typed into the message dialog: the used text (upper-cased) and
// the event kind.
std::string askKeyboard(int& kind) {
  Reset_Message_Dialog();
  Set_Message_Dialog_Input(1);
  int done = 0;
  std::string text(kAnswerChars, ' ');
  Prompt_Keyboard_Value(done, kind, text);
  if (done == 0) return {};
  Upper_Case(text, static_cast<int>(text.size()));
  return yv::usedText(text);
}

// FAST: a space, or the key remembered after the speed change, goes on at
// full speed; any other key (and always "~" or "$") slows the replay down.
bool fastGoesOn(char c) {
  if (word(kFirstKeyWord) != 0) {
    Replay_Speed_State.rememberedKey = static_cast<unsigned char>(c);
    word(kFirstKeyWord) = 0;
  }
  if (!endsReplayKey(c) &&
      (c == ' ' || static_cast<unsigned char>(c) == Replay_Speed_State.rememberedKey))
    return true;
  Show_Message(kSlowedDown);
  setSpeed(1, 0);
  word(kFirstKeyWord) = 1;
  return false;
}

// Whether the user takes the work over: "Y" yes, "N" or blank no, anything
// else asks again.
bool userTakesOver() {
  for (;;) {
    Close_Message_Window();
    Open_Message_Window();
    Show_Message(kTakeOverQuestion);
    int kind = 0;
    const std::string answer = askKeyboard(kind);
    if (answer.empty() || answer[0] == 'N') return false;
    if (answer[0] == 'Y') return true;
  }
}

// The user's work goes on being recorded from the step where the replay
// stopped.
void takeOver() {
  word(yv::kMacroPlaying) = word(yv::kMacroLinePlaying) = 0;
  word(yv::kMacroRecording) = word(yv::kMacroLineRecording) = 1;
  word(yv::kMacroUnit) = word(yv::kMacroLineUnit) = yv::kTranscriptUnit;
  Show_Message(kRecordingStarted);
  int key = 0;
  Pause_For_Key(key);
  word(kTakenOverWord) = 1;
  Mex_Step_Back(2);
}

// The replay has stopped before its next step: the user goes on by a step,
// changes the speed or takes the work over.
void stoppedStep() {
  Show_Message(kStopped);
  Clear_Prompt_Line();
  int kind = 0;
  const std::string answer = askKeyboard(kind);
  if (answer.empty() && kind != kCancelKind) return;
  struct SpeedAnswer {
    const char* word;
    int pause, fast, firstKey;
  };
  static constexpr SpeedAnswer kSpeeds[] = {
      {"FAST", 0, 1, 1}, {"NORMAL", 0, 0, 0}, {"SLOW", 1, 0, 0}};
  if (kind != kCancelKind) {
    for (const SpeedAnswer& s : kSpeeds) {
      if (answer.rfind(s.word, 0) != 0) continue;
      setSpeed(s.pause, s.fast);
      if (s.firstKey != 0) word(kFirstKeyWord) = 1;
      return;
    }
  }
  if (userTakesOver()) takeOver();
}

// One event from the keyboard or the pointer when the message window shows
// nothing (the message dialog would have nothing to show): its kind, 1, or
// the cancel kind for Escape. Nobody can press anything without a display
// unless the key is there already.
int waitKeyOrPointer() {
  if (press_or_key_waiting() == 0 && no_user_can_answer()) return 0;
  int code = 0;
  wait_for_locator_or_key(code);
  if (code != 0) return 1;
  char c = 0;
  read_key(c);
  return c == kEscape ? kCancelKind : 1;
}

// The last key typed since the previous step (0 for none).
char lastTypedKey() {
  char c = '%';
  read_key(c);
  return c;
}

}  // namespace

bool yv::autoSpeedStep() {
  if (endsReplayKey(lastTypedKey())) {
    // Only the replay ends: the program, and the work done so far, go on.
    Replay_Speed_State.endedByKey = 1;
    End_Mex_Playback();
    return false;
  }
  int tenths = word(kStepPauseWord);
  if (tenths > 0) Pause_For_Key(tenths);
  return true;
}

void Playback_Step_Control() {
  if (Slideshow_Player_Active() != 0) return;
  if (word(yv::kMacroUnit) == yv::kMacroFileUnit || word(yv::kMacroPlaying) == 0) return;
  const bool fast = word(yv::kMacroFast) != 0, pause = word(yv::kMacroPause) != 0;
  // NORMAL plays on, and keeps the messages its steps collected: closing
  // the window would drop the lines nobody has been shown yet.
  if (!fast && !pause) return;
  Close_Message_Window();
  Open_Message_Window();
  flushg();
  if (fast && pause) {
    yv::autoSpeedStep();
    return;
  }
  // FAST goes on while no key asks otherwise; SLOW stops before each step.
  if (fast && fastGoesOn(lastTypedKey())) return;
  stoppedStep();
}

// The pick answers of a replay keep the pace of every other replayed step.
void Mex_Pace() { Playback_Step_Control(); }

void Pause_For_Key(int& n) {
  word(yv::kMacroInputWait) = 1;
  Reset_Message_Dialog_Modes();
  const bool playing = word(yv::kMacroPlaying) != 0;
  if (n > 0) {
    // At most a day: a number from a macro line may be anything.
    Wait_Pumping_Messages(static_cast<unsigned>(std::min(n, kLongestPauseTenths)) * kMsPerTenth);
  } else if (n == 0 && playing) {
    // A playing macro pauses a second between its steps, unless it runs
    // automatically.
    const bool automatic = word(yv::kMacroPause) != 0 && word(yv::kMacroFast) != 0;
    if (!automatic) Wait_Pumping_Messages(kPlayingPauseTenths * kMsPerTenth);
  } else if (n == 0 && no_user_can_answer()) {
    // Lines shown to be read, with nothing to choose but OK: without a
    // display nobody reads them, and the program goes on as after OK (as
    // the toolkit's notices do).
  } else {
    // The wait for the user: the message dialog of the collected lines,
    // ended by a key on its buttons; a wait for a key alone with no lines
    // shown ends with a key or a click.
    if (n < 0 && n > -90) Set_Message_Dialog_Input(-1);
    int done = 0, code = 0;
    if (n < 0 && Message_Window_State.count == 0) {
      code = waitKeyOrPointer();
    } else {
      std::string text(512, ' ');
      Prompt_Keyboard_Value(done, code, text);
    }
    if (n < 0 && code > 2) n = code <= kButtonKindsUpTo ? kCancelledKey : -code;
  }
  word(yv::kMacroInputWait) = 0;
}

void Wait_Key_Cancelled(int& cancelled) {
  int n = -1;
  Pause_For_Key(n);
  cancelled = n == kCancelledKey ? 1 : 0;
}
