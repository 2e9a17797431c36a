// Pending: slide-show scripts are not read yet. A transition value adds
// nothing and keeps the effect; a reset keeps the settings and is never
// cancelled.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/slide_show_script.h"

void Parse_Transition_List(const std::string& /*value*/, int& /*effect*/, int& status) {
  YV_PENDING();
  status = 0;
}

void Reset_Slideshow_Settings(int& cancelled) {
  YV_PENDING();
  yv::notePendingCall("Reset_Slideshow_Settings");
  cancelled = 0;
}
