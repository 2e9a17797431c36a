#include "console/link_sound_stop.h"

#include <string>

#include "bridge/bridge.h"

namespace {
constexpr int kStop = 0;
}  // namespace

void Stop_Link_Sound() { Play_Sound(std::string(), kStop, 0); }
