// One screen transition: the motion drawn from the effect number (or at
// random, or stepped through), run in its duration, and the slowness it
// measured kept for the next run of its family.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/random_numbers.h"
#include "console/prompt_line.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "links/hot_link_mode.h"
#include "links/screen_transitions.h"
#include "links/slide_show.h"
#include "links/transition_motions.h"
#include "links/transition_run_state.h"
#include "shell/engine_start.h"

namespace {

using namespace yv::transition;

constexpr int kDurations[3] = {1000, 500, 2000};  // by speed class
constexpr int kMotionSlowedMessage = 2164, kSlownessMessage = 2165;
constexpr int kTries = 5;

struct Choice {
  int motion, speedClass;
};

// Effect 98 is 1 x 64 + 34: motion 34 (the zoom) in speed class 1. The sign is dropped here, so a
// caller that gives it a meaning must test it on the effect itself. The class is not limited yet:
// 255 gives class 3.
Choice fromEffect(int effect) {
  return {std::abs(effect) % kEffectUnit, std::abs(effect) / kEffectUnit};
}

// A motion the random draw gives: 48 chances, two for each of 18 to 32.
int drawnMotion() {
  double r = 0.0;
  Random_Real(r);
  const int n = static_cast<int>(r * 48) + 1;
  // 18 and 19 both give 18, 46 and 47 both give 32, and 48 alone gives 33. Motions 1 to 17 have
  // one chance each; the caller turns 1 into the zoom.
  return n <= 17 ? n : (n - 16) / 2 + 17;
}

// A slide show's list goes before the drawing's own. A pick from a list brings its own speed
// class, while a freely drawn motion keeps the class passed in. The tries only make a repeat of
// the last motion less likely: a list with one entry still returns it after the fifth.
Choice randomChoice(Choice c, const std::vector<int>& list) {
  const std::vector<int> slides = Slide_Transition_List();
  for (int t = 0; t < kTries; ++t) {
    const std::vector<int>& from = !slides.empty() ? slides : list;
    if (!from.empty())
      c = fromEffect(from[randomBelow(static_cast<int>(from.size()))]);
    else
      c.motion = drawnMotion();
    if (c.motion > kMotions || c.motion <= 1) c.motion = kZoom;
    if (c.motion != Transition_Run_State.lastMotion) break;
  }
  return c;
}

// Up to 100, the counter walks through all motions, 2 to 34. Above that, the hundreds are how many
// motions to cycle through and the rest is the first of them: 514 steps through 14 to 18.
int steppedMotion(int s) {
  const int n = Transition_Run_State.runCounter;
  if (s <= 100) return n % 33 + 2;
  return n % (s / 100) + s % 100;
}

bool zoomBoxGiven() { return Transition_Zoom_Box.text.find_first_not_of(' ') != std::string::npos; }

// The drawing's random list: its effect and the further effects of its
// random-list word, one a byte.
std::vector<int> randomList(Choice c) {
  std::vector<int> list = {c.speedClass * kEffectUnit + c.motion};
  // Unsigned, so that the shifts bring in zeros even when the word is negative. A byte whose
  // motion part is 0, such as 64, adds nothing to the list.
  const unsigned codes = static_cast<unsigned>(Redraw_Link_State.headerCodes);
  for (int byte = 0; byte < 4; ++byte) {
    const int code = static_cast<int>((codes >> (8 * byte)) & 0xFF);
    if (code % kEffectUnit != 0) list.push_back(code);
  }
  return list;
}

}  // namespace

// The classes are not in order of speed: from slow to fast they run 2, 0, 1. Step 1 moves one
// place faster and -1 one place slower, stopping at the ends; 2 and -2 force the fastest and the
// slowest.
void Adjust_Transition_Speed(int& speedClass) {
  switch (Presentation_State.transitionSpeedStep) {
    case 1: speedClass = speedClass == 0 ? 1 : speedClass == 2 ? 0 : speedClass; break;
    case -1: speedClass = speedClass == 0 ? 2 : speedClass == 1 ? 0 : speedClass; break;
    case 2: speedClass = 1; break;
    case -2: speedClass = 2; break;
    default: break;
  }
}

void Run_Transition_Effect(int effect, int source, int target, int width, int height, int& retry) {
  retry = 0;
  Choice c = fromEffect(effect);
  std::vector<int> list;
  if (effect < 0) {
    list = randomList(c);
    // A negative effect without further entries in the word is not random: its own motion runs.
    if (list.size() > 1) c.motion = kRandom;
  }
  if (c.motion == kRandom) c = randomChoice(c, list);
  if (Misc_Options.StepThruTransitions != 0)
    c.motion = steppedMotion(Misc_Options.StepThruTransitions);
  // This comes after the random and stepped choices, so a given box wins over both.
  if (zoomBoxGiven()) c.motion = kZoom;
  if (c.motion < 2 || c.motion > kMotions) {
    // Nothing has been drawn or counted at this point, so the run state still describes the run
    // before.
    retry = 1;
    return;
  }
  Transition_Run_State_Record& run = Transition_Run_State;
  ++run.runCounter;
  // Class 3 fits in an effect but has no duration; it becomes 0 before the speed step is applied,
  // so that the step acts on it too.
  if (c.speedClass > 2) c.speedClass = 0;
  Adjust_Transition_Speed(c.speedClass);
  run.lastMotion = c.motion;
  const int duration = kDurations[std::clamp(c.speedClass, 0, 2)];
  const std::int64_t start = yv::transitionMilliseconds();

  const Viewport_Entry& from = Viewport_Table.entry[source];
  const Viewport_Entry& to = Viewport_Table.entry[target];
  // Tops count downwards but drawing points count up from the bottom row, so dy is the distance
  // between the bottom edges. With a source of top 0, height 100 and a target of top 10, height
  // 60, it is 100 - 70 = 30.
  const Transition_Area area{
      source, target, to.left - from.left, from.top + from.height - to.height - to.top,
      width,  height};
  const Motion_Plan plan = planMotion(c.motion, c.speedClass, width, height);
  run.stripWidth = plan.strip;
  run.lastSteps = plan.steps;
  if (c.motion <= 20)
    runStripMotion(c.motion, plan, area, duration);
  else if (c.motion < kZoom)
    runGridMotion(c.motion, plan, area, duration);
  else
    runZoom(plan, area, duration, retry);
  // The last copy makes the picture exact whatever the steps left out.
  showNew(area, 0, 0, width, height);

  // 2500 ms for a run of 1000 gives 2.5. A run that keeps its time counts as 1.0, and one very
  // long stall cannot count for more than 4.
  const double q =
      std::clamp(static_cast<double>(yv::transitionMilliseconds() - start) / duration, 1.0, 4.0);
  if (q > 3 && c.motion == kZoom) run.slowZoom = 1;
  double& factor = slownessOf(c.motion);
  // The factor only rises here, so one quick run does not undo what a slow one taught.
  factor = std::max(factor, q);
  Show_Message_Real(kMotionSlowedMessage, q);
  Show_Message_Real(kSlownessMessage, factor);
}
