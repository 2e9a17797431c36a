#include "base/pending.h"
#include "console/digitiser_input.h"
#include "console/prompt_line.h"

// Pending: no tablet is read yet, so it is never calibrated and the mouse
// stays in charge.
void Digitiser_On() {
  YV_PENDING();
  constexpr int kNotCalibrated = 1340;
  Prompt_Message(kNotCalibrated);
}
void Digitiser_Off() { YV_PENDING(); }
