#include "gui/display_modes.h"

#include "base/tracing.h"
#include "gui/main_layout.h"

namespace {
// The trace echo of each Display Options item, by code 1 to 5.
constexpr const char* kItemEcho[] = {"\n&Normal_Display\n", "\n&Simple_Display\n", "\n&Presentation_Mode\n",
                                     "\n&Minimum\n", "\n&Full_Screen_Display\n"};
constexpr int kFirstCode = 1;
constexpr int kLastCode = 5;
}  // namespace

void Set_Display_Mode(int mode) { guiSetDisplayMode(mode); }

void guiDisplayModeItem(int code) {
  if (code >= kFirstCode && code <= kLastCode) trcPrintf("%s", kItemEcho[code - kFirstCode]);
  guiSetDisplayMode(code);
}
