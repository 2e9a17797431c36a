#include "files/save_options.h"

#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "console/typed_input.h"
#include "geometry/drawing_scale.h"
#include "graphics/text_bridges.h"

YV_ENGINE_RECORD(Save_Options_Record, Save_Options);

namespace yv::drawing {

namespace {
constexpr int kYesNo = 1;
constexpr int kMergeItem = 3;
}  // namespace

double defaultMergeTolerance() { return Drawing_Scale_Common.baseScale * kToleranceFactor; }

bool chooseSaveOptions(bool whole, bool selection, Save_Options_Record& chosen) {
  if (whole) {
    chosen = Save_Options_Record{};
    chosen.tolerance = defaultMergeTolerance();
    return true;
  }
  Save_Options_Record& kept = Save_Options;
  if (kept.asked == 0) {
    // The first time in a run the clean-ups start at the selection flag.
    const int start = selection ? 1 : 0;
    kept.onlyReferenced = kept.mergePoints = kept.dropDuplicates = start;
    kept.askLimits = 0;
    kept.asked = 1;
  }
  if (kept.tolerance <= 0) kept.tolerance = defaultMergeTolerance();
  // The merge box ends the dialog when it is clicked (a negative kind), so
  // that choosing to merge asks the tolerance at once.
  int kinds[kOptionItems + 1] = {0, kYesNo, kYesNo, kYesNo, kYesNo, kYesNo};
  kinds[kMergeItem] = -kYesNo;
  // The prompts: messages kFirstOptionItem, kFirstOptionItem + 1, ...
  const int flags[kOptionItems + 1] = {0,
                                       kFirstOptionItem,
                                       kFirstOptionItem + 1,
                                       kFirstOptionItem + 2,
                                       kFirstOptionItem + 3,
                                       kFirstOptionItem + 4};
  const double ranges[2 * (kOptionItems + 1)] = {};
  std::string texts[kOptionItems + 1];
  for (;;) {
    double values[kOptionItems + 1] = {0,
                                       static_cast<double>(kept.keepVisibility),
                                       static_cast<double>(kept.onlyReferenced),
                                       static_cast<double>(kept.mergePoints),
                                       static_cast<double>(kept.dropDuplicates),
                                       static_cast<double>(kept.askLimits)};
    int result = 0;
    Option_Dialog(kOptionTitle, kOptionItems, kinds + 1, flags + 1, values + 1, texts + 1,
                  kFirstOptionItem, ranges + 2, result);
    // A dialog ended by its merge box stays on screen: it goes, so that the
    // tolerance question comes alone and the dialog is made anew after it.
    yvDlgCloseOptions();
    if (result < 0) return false;
    int* answers[kOptionItems + 1] = {nullptr,           &kept.keepVisibility, &kept.onlyReferenced,
                                      &kept.mergePoints, &kept.dropDuplicates, &kept.askLimits};
    for (int i = 1; i <= kOptionItems; ++i) *answers[i] = static_cast<int>(std::lround(values[i]));
    if (result == 0) break;
    // The merge box clicked while merging is chosen: the tolerance, then
    // the dialog again.
    if (kept.mergePoints != 0) {
      double answer = kept.tolerance;
      int status = 0;
      Ask_Real(kToleranceQuestion, kept.tolerance, answer, 0.0, kToleranceMax, status);
      if (status != 0) return false;
      kept.tolerance = answer;
    }
  }
  chosen = kept;
  return true;
}

}  // namespace yv::drawing
