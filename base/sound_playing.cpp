// Sound files of the engine: played through the desktop's player program,
// traced when there is none, and nothing at all in a headless run.
#include <string>

#include "base/system_services.h"
#include "base/tracing.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace {

bool headless() { return pl::getEnv("YV_HEADLESS").value_or("") == "1"; }

pl::Sound_Mode modeOf(int mode) {
  switch (mode) {
    case 2: return pl::Sound_Mode::loop;
    case 3: return pl::Sound_Mode::wait;
    default: return pl::Sound_Mode::once;
  }
}

}  // namespace

void playSound(const char* name, int mode) {
  if (headless()) return;
  const std::string sound = name != nullptr ? name : "";
  if (sound.empty()) {
    pl::stopSound();
    return;
  }
  const pl::Sound_Result result = pl::playSoundFile(pl::nativePath(sound), modeOf(mode));
  if (result == pl::Sound_Result::noPlayer)
    ctracePrintf("playSound: no sound player for %s\n", sound.c_str());
}
