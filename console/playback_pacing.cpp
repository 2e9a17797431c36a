// The pace of a replay: the speed control between replayed steps, the
// pauses and waits for a key, and the step delay of a slide show.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "base/pending.h"
#include "console/dialog_forms.h"
#include "console/key_wait.h"
#include "console/macro_state.h"
#include "geometry/clocks.h"
#include "graphics/device_output.h"
#include "graphics/locator_waits.h"

void Playback_Step_Control() { YV_PENDING(); }
void Mex_Pace() { YV_PENDING(); }

void Pause_For_Key(int& n) {
  yv::macroWord(yv::kMacroInputWait) = 1;
  Reset_Message_Dialog_Modes();
  if (n > 0 || (n == 0 && yv::macroWord(yv::kMacroPlaying) != 0)) {
    // A pause of n tenths of a second; a playing macro pauses a second
    // between its steps unless it replays at full speed.
    const std::int64_t tenths = n > 0 ? n : (yv::macroWord(yv::kMacroFast) != 0 ? 0 : 10);
    const std::int64_t end = Clock_Hundredths() + 10 * tenths;
    while (Clock_Hundredths() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } else if (n == 0 && no_user_can_answer()) {
    // Lines shown to be read, with nothing to choose but OK: without a
    // display nobody reads them, and the program goes on as after OK (as
    // the toolkit's notices do).
  } else {
    // The wait for the user: the message dialog of the collected lines,
    // ended by a key on its buttons.
    if (n < 0 && n > -90) Set_Message_Dialog_Input(-1);
    int done = 0, code = 0;
    std::string text(512, ' ');
    Prompt_Keyboard_Value(done, code, text);
    if (n < 0 && code > 2) n = code <= 17 ? -99 : -code;
  }
  yv::macroWord(yv::kMacroInputWait) = 0;
}

void Wait_Key_Cancelled(int& cancelled) {
  int n = -1;
  Pause_For_Key(n);
  cancelled = n == -99 ? 1 : 0;
}

void Slideshow_Delay(int mode, int& value) {
  YV_PENDING();
  if (mode == 9) value = 0;
}

// The automatic hand marker at a point just given.
void Show_Auto_Hand(double, double, double) { YV_PENDING(); }
