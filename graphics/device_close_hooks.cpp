#include "graphics/device_close_hooks.h"

#include "base/system_services.h"

namespace {
constexpr int kViewTimer = 2;
constexpr int kSoundTimer = 4;
}  // namespace

namespace yv {

void releaseOtherBuffers() {
  tmKillTimer(kViewTimer);
  tmKillTimer(kSoundTimer);
}

}  // namespace yv
