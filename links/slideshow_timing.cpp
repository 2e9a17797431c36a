// The player's time marks and step waits, and the sounds of its slides.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/macro_state.h"
#include "graphics/interrupt_polling.h"
#include "links/slide_pictures.h"
#include "links/slideshow_keys.h"
#include "links/slideshow_player.h"
#include "links/slideshow_state.h"
#include "links/slideshow_waits.h"
#include "links/sound_targets.h"

namespace {
// A repeating sound's period is in tenths of a second; the step lasts at
// least one period.
constexpr int kHundredthsPerTenth = 10;

Slideshow_State_Record& st() { return Slideshow_State; }

void raiseStepDelayForPeriod(int period) {
  if (period > 0) st().stepDelay = std::max(st().stepDelay, kHundredthsPerTenth * period);
}

bool stopped() { return yv::macroWord(yv::kMacroInterruptLatch) != 0; }
}  // namespace

void Mark_Slide_Time(int flag, std::int64_t& time, int& pending) {
  pending = 0;
  if (flag == 0) time = yv::slideshow::nowHundredths();
}

void Slide_Time_Pending(int flag, std::int64_t& time, int& pending) {
  time = yv::slideshow::nowHundredths();
  if (flag == 0) {
    st().stepMark = time;
    return;
  }
  pending = time - st().stepMark < yv::slideshow::scaledDelay(st().stepDelay) ? 1 : 0;
}

int Slideshow_Step_Wait() {
  if (Slideshow_Player_Active() == 0) return 0;
  const std::int64_t until =
      yv::slideshow::nowHundredths() + yv::slideshow::scaledDelay(st().stepDelay);
  while (yv::slideshow::nowHundredths() < until && !stopped())
    yv::slideshow::waitForInputOrTime(until, false);
  return 1;
}

void Play_Slide_Sound(const std::string& name, int mode, int period) {
  std::string options = name;
  Parse_Sound_Options(options, mode, period);
  raiseStepDelayForPeriod(period);
  std::int64_t start = 0;
  int pending = 0;
  Mark_Slide_Time(0, start, pending);
  if (st().soundDelay > 0) {
    // The speed keys apply meanwhile; any other key ends the wait and the
    // sound stays silent (the key is left for the player).
    for (;;) {
      const std::int64_t until = start + yv::slideshow::scaledDelay(st().soundDelay);
      if (yv::slideshow::nowHundredths() >= until) break;
      yv::slideshow::readTypedKey();
      Slideshow_Speed_Keys();
      if (yv::slideshow::newKeyWaits() || stopped()) return;
      yv::slideshow::waitForInputOrTime(until, true);
    }
  }
  Play_Sound(yv::usedText(name), mode, period);
}

void Start_Slide_Sound(const std::string& entry) {
  if (st().soundAssociation == 0) return;
  std::string sound(yv::slideshow::kTextChars, ' ');
  int found = 0;
  Find_Picture_Sound(entry, sound, found);
  if (found == 0) return;
  int mode = 0, period = 0;
  Parse_Sound_Options(sound, mode, period);
  raiseStepDelayForPeriod(period);
  Play_Slide_Sound(sound, mode, period);
}
