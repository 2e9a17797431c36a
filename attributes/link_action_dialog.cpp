// The link action dialog of the link-symbol definition: sixteen action
// buttons (the reference-symbol action only for reference symbols) and
// the three fields of the link's option, transition and speed.
#include <array>
#include <string>

#include "attributes/link_symbol_definition.h"
#include "console/option_lists.h"
#include "gui/bar_fields.h"

namespace {

using namespace yv::link_definition;

constexpr int kTitle = 3558;
constexpr int kOptionLabel = 4243, kEffectLabel = 3863, kSpeedLabel = 3847;
constexpr int kButton = 6, kWhole = 2, kLeftOut = 0;

// The dialog's rows in their order: the label and the action it chooses.
struct Action_Row {
  int label, action;
};
constexpr Action_Row kRows[kActions] = {
    {3560, kDrawing},
    {3561, kDocument},
    {3562, kFile},
    {3563, kGoBack},
    {3564, kRefsym},
    {3565, kUncoverLayers},
    {3556, kZoom},
    {3553, kZoomOnly},
    {3671, kToggleLayers},
    {3668, kHeaderLastView},
    {3666, kHomePage},
    {3833, kHeaderPage},
    {3813, kIncrementAppear},
    {3856, kCurrentFolder},
    {3851, kToggleTransition},
    {3692, kToggleSound},
};

bool followsIncrement(int action) {
  return action == kToggleLayers || action == kHeaderPage || action == kHeaderLastView ||
         action == kToggleSound;
}

bool offered(int action, int offerRefsym, int afterIncrement) {
  if (afterIncrement != 0) return followsIncrement(action);
  return action != kRefsym || offerRefsym != 0;
}

}  // namespace

void Link_Action_Dialog(int offerRefsym, int afterIncrement, int& action,
                        std::array<double, 3>& fields, int& status) {
  constexpr int kItems = kActions + 3;
  int codes[kItems], prompts[kItems];
  double values[kItems] = {}, ranges[2 * kItems] = {};
  std::string texts[kItems];
  for (int i = 0; i < kActions; ++i) {
    const bool shown = offered(kRows[i].action, offerRefsym, afterIncrement);
    // An action's button ends the dialog.
    codes[i] = shown ? -(100 * (i + 1) + kButton) : kLeftOut;
    prompts[i] = kRows[i].label;
  }
  constexpr int kFieldLabels[3] = {kOptionLabel, kEffectLabel, kSpeedLabel};
  constexpr double kHighest[3] = {99, 36, 3};
  for (int f = 0; f < 3; ++f) {
    const int i = kActions + f;
    codes[i] = afterIncrement != 0 ? kLeftOut : 100 * (i + 1) + kWhole;
    prompts[i] = kFieldLabels[f];
    values[i] = fields[static_cast<std::size_t>(f)];
    ranges[2 * i] = 0;
    ranges[2 * i + 1] = kHighest[f];
  }
  int result = 0;
  Option_Dialog(kTitle, kItems, codes, prompts, values, texts, 1, ranges, result);
  // An action button leaves the dialog on screen; the picks that follow
  // need the drawing.
  dlgCloseOptionDialogs();
  action = 0;
  status = 0;
  if (result < 0) {
    status = 1;
    return;
  }
  for (int f = 0; f < 3; ++f)
    fields[static_cast<std::size_t>(f)] = values[static_cast<std::size_t>(kActions + f)];
  if (result >= 1 && result <= kActions) action = kRows[result - 1].action;
}
