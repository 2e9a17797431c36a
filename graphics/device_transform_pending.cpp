#include "base/pending.h"
#include "graphics/device_transform.h"

// Pending: the point-input wrappers are not built yet; the word is only kept.
namespace {
int pickMode = 0;
}  // namespace

void Set_Pick_Mode(int n) {
  YV_PENDING();
  pickMode = n;
}
