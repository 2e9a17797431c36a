#include "base/engine_reset.h"
#include "base/pending.h"
#include "links/hot_link_mode.h"
#include "links/screen_transitions.h"

YV_ENGINE_RECORD(Transition_Zoom_Box_Record, Transition_Zoom_Box);

// Pending: the animated motions are not built; callers make the plain copy.
void Run_Transition_Effect(int, int, int, int, int, int& retry) {
  YV_PENDING();
  retry = 1;
}
void Set_Transition_Box_From_Text() { YV_PENDING(); }
void Get_Transition_Target_Box(int& status) {
  YV_PENDING();
  status = 1;
}
void Pace_Transition_Step(std::int64_t& mark, std::int64_t& now, int, int, int& late) {
  YV_PENDING();
  now = mark;
  late = 0;
}
void Adjust_Transition_Speed(int&) { YV_PENDING(); }
void Show_Offscreen_Image(int) { YV_PENDING(); }
