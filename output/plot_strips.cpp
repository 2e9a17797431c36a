// A strip plot draws the drawing once per strip of paper: each pass keeps
// the strokes within its band of x (with a tenth of a strip's overlap on
// either side) and moves the plotter's origin on by one strip.
#include <cmath>
#include <string>

#include "output/plot_language.h"
#include "output/plot_primitive_words.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

namespace {
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

void Plot_Strip(int n) {
  auto& s = Plotter_State;
  const int frames = s.frame_count;
  const double w = s.strip_width;
  s.strip_low = (frames - n) * w - static_cast<double>(0.1f) * w;
  s.strip_high = s.strip_low + static_cast<double>(1.2f) * w;
  if (n == 1) {
    s.origin_steps[0] -= static_cast<int>(std::trunc(s.steps_per_mm * w * (frames - 1)));
    return;
  }
  s.origin_steps[0] += static_cast<int>(std::trunc(s.steps_per_mm * w));
  Plot_Send_Text(trimmed(s.strip_text) + " ");
  yv::plot::requestAbsolute();
}
