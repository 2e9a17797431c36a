#include "base/pending.h"
#include "gui/menu_presets.h"

// The command path layer is not built yet: the preset pair is kept for the
// next command that takes it.
namespace {
int presetOption = -1;
int presetVariant = 4;
}  // namespace

void yvSetMenuOption(int option, int variant) {
  YV_PENDING();
  presetOption = option;
  presetVariant = variant;
}

void yvTakeMenuOption(int& option, int& variant) {
  YV_PENDING();
  option = presetOption;
  variant = presetVariant;
  presetOption = -1;
  presetVariant = 4;
}
