// The slide show's own list of transition effects, which a "TRANSITION="
// directive fills: "n" or "a TO b".
#include <algorithm>
#include <string>
#include <vector>

#include "console/conversions.h"
#include "links/slide_show.h"
#include "links/slide_show_script.h"
#include "links/slideshow_state.h"

namespace {

constexpr std::string_view kRange = "TO";
constexpr int kNoEffectAdded = 1;

bool readNumber(std::string_view text, int& value, int& status) {
  status = -1;  // a text that is no number is not told
  Text_To_Int(text, value, status);
  return status == 0;
}

void addEffects(int first, int last) {
  std::vector<int>& list = Slideshow_State.transitions;
  for (int n = first; n <= last; ++n) {
    if (list.size() >= static_cast<std::size_t>(yv::slideshow::kMostTransitions)) return;
    if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    if (n == last) return;  // never past the largest int
  }
}

}  // namespace

void Parse_Transition_List(const std::string& value, int& effect, int& status) {
  const std::string_view text = value;
  const std::size_t to = text.find(kRange);
  int first = 0, last = 0;
  if (to != std::string_view::npos) {
    if (!readNumber(text.substr(0, to), first, status)) return;
    if (!readNumber(text.substr(to + kRange.size()), last, status)) return;
    effect = last;
    if (last > kNoEffectAdded) addEffects(first, last);
    return;
  }
  int n = 0;
  if (!readNumber(text, n, status)) return;
  effect = n;
  if (n < 1) Slideshow_State.transitions.clear();
  if (n > kNoEffectAdded) addEffects(n, n);
}

std::vector<int> Slide_Transition_List() { return Slideshow_State.transitions; }
