// A recorded macro run from a link: the link's own state is kept around the
// run and given back after it, so the macro plays as it was recorded.
#include <string>

#include "attributes/session_flags.h"
#include "console/macro_state.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/link_history.h"
#include "links/link_targets.h"
#include "links/presentation_settings.h"
#include "links/slideshow_state.h"

namespace {
constexpr int kSaveHistory = 1, kRestoreHistory = 2;
constexpr int kMacroHandPause = 5;
constexpr int kAskNothing = -1;
}  // namespace

void Run_Link_Macro(const std::string& file) {
  Keep_History_Words(kSaveHistory);
  const Slideshow_Presentation_Record keptHand = Slideshow_Presentation;
  const int keptWord = Hot_Link_State.word;
  Hot_Link_State.word = 0;
  const bool player = Slideshow_Player_Active() != 0;
  if (!player) {
    Slideshow_Presentation.autoHand = 0;
    Slideshow_Presentation.handPause = kMacroHandPause;
  }
  Session_Flags.textSuppressed = 0;
  const int keptDefault = Presentation_State.defaultEffect;
  const int keptLast = Presentation_State.lastLinkTransition;
  Presentation_State.defaultEffect = 0;
  Presentation_State.lastLinkTransition = 0;

  Run_Macro_File(0, file, kAskNothing);

  Presentation_State.defaultEffect = keptDefault;
  Presentation_State.lastLinkTransition = keptLast;
  Hot_Link_State.word = keptWord;
  Session_Flags.textSuppressed = 0;
  Slideshow_Presentation = keptHand;
  if (!player) Slideshow_Presentation.autoHand = 0;
  Keep_History_Words(kRestoreHistory);
}
