#pragma once
// The pace of a replay: the words of the replay speed, the state of the
// slide-show step delay, and the automatic step of a demonstration.
//
// The speed lies in two words of Macro_Input_State: NORMAL is pause 0 and
// fast 0, SLOW pause 1 fast 0, FAST pause 0 fast 1, AUTO pause 1 fast 1
// (with the step pause of word 1, in tenths of a second).
#include <cstdint>

namespace yv::pacing {
inline constexpr int kStepPauseWord = 1;
inline constexpr int kFirstKeyWord = 6;  // set after a speed change
inline constexpr int kTakenOverWord = 24;
// Messages of the speed control.
inline constexpr int kSlowedDown = 670, kStopped = 777, kTakeOverQuestion = 701,
                     kRecordingStarted = 497;
}  // namespace yv::pacing

// The typed key that FAST remembers after a speed change: the same key
// again goes on at full speed.
// endedByKey: the user ended an automatic replay with "~" or "$" (an
// automatic demonstration then does not start again).
struct Replay_Speed_State_Record {
  int rememberedKey = 0;
  int endedByKey = 0;
};
extern Replay_Speed_State_Record Replay_Speed_State;

// The step delay of a slide show: hundredths of a second (-1 or 0 none),
// the clock mark it runs from (Clock_Hundredths), the previous mode and
// whether a delay was set.
struct Slideshow_Delay_State_Record {
  int delay = 0;
  std::int64_t mark = 0;
  int previousMode = 0;
  int delaySet = 0;
};
extern Slideshow_Delay_State_Record Slideshow_Delay_State;

namespace yv {
// The step of a replay at AUTO speed: a typed "~" or "$" ends the replay
// (only the replay: the program and its work go on) and gives false;
// otherwise the step pause is waited and true is given.
bool autoSpeedStep();
}  // namespace yv
