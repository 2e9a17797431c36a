#include "links/presentation_settings.h"

#include <cmath>

#include "base/engine_reset.h"
#include "links/slideshow_state.h"

YV_ENGINE_RECORD(Slideshow_Presentation_Record, Slideshow_Presentation);

int Presentation_Pause_Tenths(int tenths) {
  if (Slideshow_Player_Active() == 0) return tenths;
  return static_cast<int>(std::lround(tenths * Slideshow_Presentation.speedFactor));
}
