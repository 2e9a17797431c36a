#pragma once
// The four light sources of the shaded view (kept while the program runs),
// their dialogs, and the lights the shading set-up receives.

namespace yv::shading {
inline constexpr int kLights = 4;
}

struct Shading_Lights_Record {
  double intensity[yv::shading::kLights + 1] = {0, 1.0, 0.3, 0.0, 0.0};
  double direction[yv::shading::kLights + 1][3] = {
      {0, 0, 0}, {0.28792, 0.09597, -0.95283}, {0, -1, 0}, {0, 0, 1}, {0, 0, 1}};
};
extern Shading_Lights_Record Shading_Lights;

// The lights with a non-zero intensity, directions normalised, intensities
// I^2 * f / S with S the sum of the squared intensities and
// f = (n - 1) * 0.2 + 1.
struct Collected_Lights {
  int count = 0;
  double intensity[yv::shading::kLights] = {};
  double x[yv::shading::kLights] = {}, y[yv::shading::kLights] = {}, z[yv::shading::kLights] = {};
};
Collected_Lights Collect_Shading_Lights();

// The light list until its fifth item (done) is chosen, each light's dialog
// in between; false when the list was cancelled.
bool Ask_Shading_Lights();
// The options dialog until the near value does not exceed the far value;
// false when it was cancelled. The answers go into values (items 1..12).
bool Ask_Shading_Options(double* values);
