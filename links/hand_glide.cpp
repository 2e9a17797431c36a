// The hand marker gliding from one recorded point to the next in timed
// steps while a macro or a slide show plays back, and the pause keys of a
// slide show while it glides. Every wait sleeps on the transition clock or
// blocks on the next message; none spins.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "display/regeneration.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/input_state.h"
#include "graphics/locator_waits.h"
#include "graphics/world_coordinates.h"
#include "links/cursor_marker.h"
#include "links/hot_link_mode.h"
#include "links/playback_stop.h"
#include "links/presentation_settings.h"
#include "links/screen_transitions.h"
#include "links/slideshow_player.h"
#include "links/slideshow_state.h"

namespace {

constexpr int kDefaultSteps = 10, kDefaultTotal = 10;
constexpr int kGlidePen = 0;
constexpr int kCappedAt150 = 2;  // pacing mode: no step waits longer than 150 ms
const char* const kPausedText = "PAUSED; SPACE=RESUME";
const char* const kResumedText = "RESUMED; ESCAPE=STOP";

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// The first two numbers of the hand special text (steps and total time);
// false when it does not give both.
bool specialSteps(int& steps, int& total) {
  const std::string text = yv::usedText(Slideshow_State.handSpecial);
  const char* p = text.c_str();
  double values[2] = {0, 0};
  int found = 0;
  while (*p != '\0' && found < 2) {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end != p && std::isfinite(v)) {
      values[found++] = v;
      p = end;
    } else {
      ++p;
    }
  }
  if (found < 2) return false;
  steps = rounded(std::clamp(values[0], -1e6, 1e6));
  total = rounded(std::clamp(values[1], -1e6, 1e6));
  return true;
}

// Milliseconds a step time unit lasts in the speed class.
int unitMilliseconds(int speedClass) {
  switch (speedClass) {
    case 1: return 10;
    case 2: return 40;
    default: return 20;
  }
}

bool transitionsOff() {
  return Regeneration_State.transitionsOff != 0 || Redraw_Link_State.transitionsOff != 0;
}

void pauseTenths(int tenths) {
  if (tenths > 0) Pause_For_Key(tenths);
}

void writeAtTop(const char* text) {
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  const std::string t(text);
  draw_text_at(5, h - 20, t, static_cast<int>(t.size()));
  flushg();
}

// Waits for a key or a click; answers the key (0 for a click, or when no
// one can answer at all).
int waitKeyOrClick() {
  if (press_or_key_waiting() == 0 && no_user_can_answer()) return 0;
  int code = 0;
  wait_for_locator_or_key(code);
  if (code != 0) return 0;
  return next_key();
}

// The slide show's keys after a glide: the speed keys act, Escape stops
// the show, any other new key pauses until the next key or click.
void slideKeys() {
  Slideshow_State_Record& s = Slideshow_State;
  if (Playback_Stop.requested != 0) return;
  if (peek_locator_event() != yv::kRingEmpty) return;  // a click is the player's to take
  if (s.currentKey == s.lastKey) {
    const int key = next_key();
    if (key != 0) s.currentKey = key;
  }
  Slideshow_Speed_Keys();
  if (s.currentKey == s.lastKey) return;
  const int key = s.currentKey;
  s.lastKey = key;
  if (key == yv::kEscapeKey) {
    Playback_Stop.requested = 1;
    return;
  }
  writeAtTop(kPausedText);
  const int resumedBy = waitKeyOrClick();
  s.currentKey = s.lastKey = resumedBy;
  if (resumedBy == yv::kEscapeKey) {
    Playback_Stop.requested = 1;
    return;
  }
  writeAtTop(kResumedText);
}

}  // namespace

void Animate_Hand_Marker(double x, double y, double z, double startX, double startY,
                         double startZ) {
  using yv::cursor_marker::kHand;
  const int pause = rounded(Slideshow_Presentation.handPause * Slideshow_Presentation.speedFactor);
  pauseTenths(pause);
  if (transitionsOff()) {
    // The marker jumps to the point: no glide.
    Show_With_Transition(0);
    flushg();
    Show_Cursor_Marker(x, y, z, kGlidePen, kHand);
    flushg();
  } else {
    int steps = kDefaultSteps, total = kDefaultTotal;
    specialSteps(steps, total);
    total = std::max(rounded(total * Slideshow_Presentation.speedFactor), 1);
    steps = std::max(std::min(steps, total), 1);
    const int unit = total / steps;
    steps = std::max(steps, 2);
    int speedClass = 0;
    Adjust_Transition_Speed(speedClass);
    const int wait = unit * unitMilliseconds(speedClass);
    const double dx = (x - startX) / steps, dy = (y - startY) / steps, dz = (z - startZ) / steps;
    double px = startX, py = startY, pz = startZ;
    for (int i = 1; i <= steps + 1; ++i) {
      std::int64_t mark = yv::transitionMilliseconds(), now = mark;
      flushg();
      Show_Cursor_Marker(px, py, pz, kGlidePen, kHand);
      flushg();
      if (i == steps + 1) break;
      int late = 0;
      Pace_Transition_Step(mark, now, kCappedAt150, wait, late);
      // The picture again without the marker, at once.
      Presentation_State.transitionOverride = yv::transition::kNoTransition;
      Show_With_Transition(0);
      px += dx;
      py += dy;
      pz += dz;
    }
  }
  pauseTenths(pause / 2);
  if (Slideshow_Player_Active() != 0) slideKeys();
}
