// Pending: the slide-show player is not built yet. Nothing is played or
// waited for, no time is pending, no key stops anything.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "geometry/clocks.h"
#include "links/slideshow_player.h"

void Play_Picture_List() {
  YV_PENDING();
  yv::notePendingCall("Play_Picture_List");
}

int Slideshow_Step_Wait() {
  YV_PENDING();
  return 0;
}

void Mark_Slide_Time(int flag, std::int64_t& time, int& pending) {
  YV_PENDING();
  pending = 0;
  if (flag == 0) time = Clock_Hundredths();
}

void Slide_Time_Pending(int, std::int64_t& time, int& pending) {
  YV_PENDING();
  time = Clock_Hundredths();
  pending = 0;
}

void Slideshow_Speed_Keys() { YV_PENDING(); }

void Play_Slide_Sound(const std::string& /*name*/, int mode, int period) {
  YV_PENDING();
  yv::notePendingCall("Play_Slide_Sound", {mode, period});
}

void Start_Slide_Sound(const std::string& /*entry*/) {
  YV_PENDING();
  yv::notePendingCall("Start_Slide_Sound");
}

void Poll_Slide_Key(int& stop) {
  YV_PENDING();
  stop = 0;
}
