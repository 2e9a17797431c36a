// The dialogs of the shaded view: its options, the light list and the
// dialog of one light.
#include <cmath>
#include <string>

#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "solids/facet_pass.h"
#include "solids/shading_lights.h"

namespace {
constexpr int kCheckBox = 1, kReal = 3, kExitButton = -6;
constexpr int kOptionsTitle = 3446, kNearAboveFar = 2953;
constexpr int kShown = 11;  // item 12 (the far value) is not offered
constexpr int kChosen = 1, kChosenNegative = 2;

struct Option_Item {
  int message, kind;
  double low, high;
};
// The rows follow the order of values[1] onwards in Ask_Shading_Options, so moving a row here
// makes the dialog edit a different option.
const Option_Item kOptionItems[kShown] = {
    {1860, kCheckBox, 0, 1}, {1861, kReal, 0, 0.8},   {1862, kReal, 0, 0.8},
    {1863, kReal, 0, 1},     {2211, kCheckBox, 0, 1}, {2209, kCheckBox, 0, 1},
    {2918, kCheckBox, 0, 1}, {2208, kCheckBox, 0, 1}, {2997, kCheckBox, 0, 1},
    {3006, kCheckBox, 0, 1}, {2954, kReal, 1e-6, 100}};

constexpr int kLightList = 2919, kLightListItems = 5, kLightListTitle = 1860;
constexpr int kLightTitleBase = 2918, kLightItems = 6, kDefaultsButton = 6;
const Option_Item kLightDialogItems[kLightItems] = {
    {2924, kReal, 0, 1},  {2925, kReal, -1, 1},    {2926, kReal, -1, 1},
    {2927, kReal, -1, 1}, {2928, kCheckBox, 0, 1}, {2929, kExitButton, 0, 0}};

// Splits a table into the parallel arrays Option_Dialog takes. ranges holds low and high in pairs
// and needs 2 * N places: the second option, index 1, puts 0 and 0.8 into ranges[2] and ranges[3].
template <int N>
void layOut(const Option_Item (&items)[N], int* kinds, int* labels, double* ranges) {
  for (int i = 0; i < N; ++i) {
    kinds[i] = items[i].kind;
    labels[i] = items[i].message;
    ranges[2 * i] = items[i].low;
    ranges[2 * i + 1] = items[i].high;
  }
}

// Light i's dialog; the defaults button puts the light's start-up values
// back and shows it again.
void askLight(int i) {
  int kinds[kLightItems], labels[kLightItems];
  double ranges[2 * kLightItems];
  std::string texts[kLightItems];
  layOut(kLightDialogItems, kinds, labels, ranges);
  for (;;) {
    double* d = Shading_Lights.direction[i];
    // Filled again on each pass so that restored defaults show. The check box has no store of its
    // own: it starts ticked when the intensity is not 0.
    double values[kLightItems] = {Shading_Lights.intensity[i],
                                  d[0],
                                  d[1],
                                  d[2],
                                  Shading_Lights.intensity[i] != 0 ? 1.0 : 0.0,
                                  0};
    int result = 0;
    Option_Dialog(kLightTitleBase + i, kLightItems, kinds, labels, values, texts, 1, ranges,
                  result);
    if (result == kDefaultsButton) {
      // A newly built record carries the start-up values in its member initialisers. They go
      // straight into Shading_Lights, d pointing into it, so they stay even if the dialog is then
      // cancelled.
      const Shading_Lights_Record start;
      Shading_Lights.intensity[i] = start.intensity[i];
      for (int k = 0; k < 3; ++k) d[k] = start.direction[i][k];
      continue;
    }
    if (result != 0) return;
    // A light switched off keeps its direction and gives no light.
    Shading_Lights.intensity[i] = values[4] >= 0.5 ? values[0] : 0.0;
    const double length =
        std::sqrt(values[1] * values[1] + values[2] * values[2] + values[3] * values[3]);
    // Entries of 1, 0 and -1 are stored as about 0.707, 0 and -0.707. Three zeros give no
    // direction, so the old one stays.
    if (Shading_Lights.intensity[i] != 0 && length > 0)
      for (int k = 0; k < 3; ++k) d[k] = values[k + 1] / length;
    return;
  }
}
}  // namespace

bool Ask_Shading_Options(double* values) {
  int kinds[kShown], labels[kShown];
  double ranges[2 * kShown];
  std::string texts[kShown];
  layOut(kOptionItems, kinds, labels, ranges);
  for (;;) {
    int result = 0;
    // Element 0 is skipped so that dialog item 1 is values[1]; the caller's array must reach as
    // far as kFarValue, which is read below.
    Option_Dialog(kOptionsTitle, kShown, kinds, labels, values + 1, texts, 1, ranges, result);
    if (result < 0) return false;
    if (values[yv::shading::kNearValue] <= values[yv::shading::kFarValue]) return true;
    Show_Message(kNearAboveFar);
  }
}

// Each light's dialog writes to Shading_Lights as it closes, so cancelling the list afterwards
// returns false but does not undo lights already changed.
bool Ask_Shading_Lights() {
  for (;;) {
    int choice = 0, kind = 0;
    Choose_Option(choice, kLightList, kLightListItems, kind, kLightListTitle);
    if (kind != kChosen && kind != kChosenNegative) return false;
    if (choice == kLightListItems) return true;
    if (choice >= 1 && choice <= yv::shading::kLights) askLight(choice);
  }
}
