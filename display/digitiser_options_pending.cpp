#include "base/pending.h"
#include "base/pending_calls.h"
#include "display/digitiser_options.h"

// Pending: the tablet is not read yet; the option is noted.
void Digitiser_Axes_Option(int mode) {
  YV_PENDING();
  yv::notePendingCall("Digitiser_Axes_Option", {mode});
}
