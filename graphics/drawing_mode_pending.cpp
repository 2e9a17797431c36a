#include "base/pending.h"
#include "graphics/drawing_mode.h"

// Pending: the device is not built yet; the mode and the saved mode are kept.
namespace {
int current = 0;
int saved = 0;
}  // namespace

void Set_Drawing_Mode(int mode) {
  YV_PENDING();
  if (mode == -99) {
    current = saved;
    return;
  }
  saved = current;
  current = mode;
}

int Get_Drawing_Mode() { return current; }
