#include "graphics/arrow_key_navigation.h"

#include "base/engine_reset.h"
#include "platform/window/messages.h"

namespace {
int g_on = 0;
YV_ENGINE_RESET_HOOK([] { g_on = 0; });

// Left, Up, Right and Down in that order give 65 to 68.
constexpr int kFirstNavigationCode = 65;
}  // namespace

void Set_Arrow_Key_Navigation(int on) { g_on = on != 0 ? 1 : 0; }
int Arrow_Key_Navigation_On() { return g_on; }

namespace yv {
int arrowNavigationCode(int key) {
  if (g_on == 0) return 0;
  const int order[] = {pl::key::left, pl::key::up, pl::key::right, pl::key::down};
  for (int i = 0; i < 4; ++i)
    if (key == order[i]) return kFirstNavigationCode + i;
  return 0;
}
}  // namespace yv
