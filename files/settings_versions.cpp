#include "files/settings_versions.h"

#include <cmath>
#include <cstring>

#include "database/records.h"
#include "files/loaded_settings.h"

namespace {

double wordsDouble(const std::int32_t* w) {
  double d = 0;
  std::memcpy(&d, w, sizeof d);
  return d;
}

// The plane window of a chain before 600 becomes the limits window (extents
// order), when it is a window at all; the z pair is 0 either way.
void takePlaneWindow(Drawing_Settings_Common& loaded) {
  using namespace yv::settings;
  double v[4];  // x min, x max, y min, y max
  for (int i = 0; i < 4; ++i) v[i] = wordsDouble(&loaded.w[kPlaneWindowWord + 2 * i]);
  const bool window = std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) &&
                      std::isfinite(v[3]) && v[0] <= v[1] && v[2] <= v[3];
  double* box = &loaded.r[yv::counts::kRealModelExtents];
  if (window) {
    box[0] = v[1];
    box[1] = v[0];
    box[2] = v[3];
    box[3] = v[2];
  }
  box[4] = 0;
  box[5] = 0;
}

}  // namespace

namespace yv {

void settingsToThisVersion(Drawing_Settings_Common& loaded, const Drawing_Counts_Common& own) {
  using namespace yv::settings;
  if (loaded.version < kSpaceLimitsFrom) takePlaneWindow(loaded);
  if (loaded.version < kModelWindowFrom) {
    for (int i = 0; i < kModelWindowWordCount; ++i)
      loaded.w[kModelWindowWords + i] = own.w[kModelWindowWords + i];
    loaded.w[kModelWindowFlagWord] = own.w[kModelWindowFlagWord];
  }
  if (loaded.version < kDisplayFactorFrom) loaded.r[kRealDisplayFactor] = 1.0;
}

}  // namespace yv
