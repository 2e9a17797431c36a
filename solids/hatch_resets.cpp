#include "solids/hatch_resets.h"

#include "display/hatch_state.h"

// A new drawing starts without hatch settings, with the spacing table built
// from the drawing's own spacing words.
void Reset_Hatch_State() {
  Hatch_State_Common = Hatch_State_Common_Record{};
  Decode_Hatch_Pattern_Words();
}
