#include "symbols/merge_drawing.h"

#include "console/prompt_line.h"
#include "files/drawing_chain.h"
#include "geometry/drawing_scale.h"
#include "symbols/merge_placement.h"
#include "symbols/symbol_services.h"

namespace {
// The chain cannot be read from where the reader stands.
constexpr int kCannotReadMessage = 397;
}  // namespace

void Merge_Drawing_File(int& mode, int& recordFlag, double& sx, double& sy, double& sz, double& dx, double& dy,
                        double& dz, double& a1, double& a2, double& a3, double& factor, int& skipDimensions,
                        int& /*penMap*/, int& keepColours) {
  using namespace yv::merge;
  factor = 1.0;
  if (mode == kUnlisted || mode == kRepeatPlacement) mode = 0;
  if (mode == kPastSettings) {
    // The whole chain is read in one pass: a reader past the settings block
    // cannot be taken up here. Refused, nothing read.
    Prompt_Message(kCannotReadMessage);
    recordFlag = kFailed;
    return;
  }
  yv::drawing::Full_Read_Options options;
  options.nameBlock = recordFlag == kWithNames;
  options.settingsOnly = mode == kSettingsOnly;
  options.skipDimensions = skipDimensions != 0;
  // Inside a reference the content keeps the drawing's colours.
  options.keepColours = Refsym_Level() != 0 && keepColours != 1;
  const double text = mode == kSettingsOnly ? 1.0 : Drawing_Scale_Common.sizeFactor;
  yv::setMergePlacement(sx * text, sy * text, sz * text, dx, dy, dz, a1, a2, a3, false);
  int status = 0;
  yv::drawing::readFullChain(status, options);
  yv::clearMergePlacement();
  if (status != 0) recordFlag = kFailed;
}
