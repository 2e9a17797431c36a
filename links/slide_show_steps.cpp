/*
 * Brackets the passes of a slide show: startShow puts aside the hot-link word, gesture lock,
 * screen mode and link history and sets the running words, and endShow gives them back and reopens
 * a drawing from the history. The caller carries the Show_Start record between the two, while the
 * screen mode waits in Slideshow_State. endShow belongs only after a startShow that returned true,
 * with the same record.
 */
#include "links/slide_show_steps.h"

#include "console/macro_state.h"
#include "graphics/interrupt_polling.h"
#include "console/drawing_counts.h"
#include "console/output_areas.h"
#include "database/clear_drawing.h"
#include "database/journal.h"
#include "database/program_tables.h"
#include "files/link_history.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "graphics/toolbox_hiding.h"
#include "gui/toolbar.h"
#include "links/drawing_name_slots.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_resume.h"
#include "links/hot_link_state.h"
#include "links/link_drawing_open.h"
#include "links/link_history.h"
#include "links/picture_list.h"
#include "links/presentation_settings.h"
#include "links/slideshow_keys.h"
#include "links/slideshow_state.h"
#include "shell/engine_start.h"

namespace {
constexpr int kSaveHistory = 11, kRestoreHistory = 12;
constexpr int kRestoreSlotFive = 42;
constexpr int kHideToolboxes = 11;
constexpr int kFullScreenQuietly = 15, kQuietly = 10;
constexpr int kDrawingArea = 1;

Slideshow_State_Record& st() { return Slideshow_State; }
bool keepScreen() { return Misc_Options.NO_UPDATESCREEN != 0; }

std::string currentHistoryEntry() {
  const Link_History_Record& h = Link_History;
  // Entries are numbered from 1; an index out of range gives an empty name, which openIfNamed
  // passes over.
  if (h.index < 1 || h.index > yv::history::kEntries) return {};
  return h.entries[h.index];
}

void openIfNamed(const std::string& target) {
  if (target.find_first_not_of(' ') == std::string::npos) return;
  int status = 0;
  Open_Link_Drawing(target, status);
}
}  // namespace

namespace yv::slideshow {

bool startShow(Show_Start& kept) {
  const int mode = get_toolbar_mode();
  // Mode 0 is kept as 1, so the end asks for 1 + 10 = 11; a mode of 3 comes back as 13.
  st().savedScreenMode = mode == 0 ? 1 : mode;
  // Clearing the drawing leaves hot-link mode: the word is kept first so
  // that the end can go back to it.
  kept.hotLinkWord = Hot_Link_State.word;
  Clear_Drawing(yv::clear::kInteractive);
  // Returns before the player is marked active and before anything is put aside that needs
  // endShow.
  if (Journal_Enabled() != 0 && Is_Drawing_Empty() == 0) return false;
  flushg();
  yv::setSlideshowPlayerActive(1);
  // Hiding the tool boxes and the layout change redraw without a
  // transition.
  const int lastEffect = Presentation_State.lastLinkTransition;
  const int defaultEffect = Presentation_State.defaultEffect;
  Presentation_State.lastLinkTransition = Presentation_State.defaultEffect = 0;
  Keep_History_Words(kSaveHistory);
  int hide = kHideToolboxes;
  toolbox_hiding_restore(hide);
  if (!keepScreen()) {
    Set_Screen_Mode(kFullScreenQuietly);
    Clear_Output_Area(kDrawingArea);
  }
  Presentation_State.lastLinkTransition = lastEffect;
  Presentation_State.defaultEffect = defaultEffect;

  st().pictureListMode = 1;
  st().transitions.clear();
  st().firstEntry = st().increment = 1;
  st().lastEntry = 0;
  st().groupMode = 0;
  Picture_List.count = 0;
  st().stepTotal = 0;
  st().pass = 0;
  // A latch still set from earlier would end the first pass before its first step is shown.
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  Hot_Link_State.word = 0;
  Rubber_Band_Off();
  yv::macroWord(yv::kMacroPause) = 0;
  // Presses are the player's input, not pans or drags of the drawing.
  kept.gestureLock = Input_State.gestureLock;
  int lock = 1;
  set_gesture_lock(lock);
  dropPendingInput();
  return true;
}

void endShow(const Show_Start& kept) {
  // Slot five was filled by Run_Slide_Show before the script was opened.
  Keep_Drawing_Name(kRestoreSlotFive);
  st().transitions.clear();
  Picture_List.count = 0;
  // The show's last picture goes; the drawing it came from comes back below.
  Clear_Drawing(yv::clear::kInteractive);
  flushg();
  if (!keepScreen()) Set_Screen_Mode(st().savedScreenMode + kQuietly);
  Presentation_State.lastLinkTransition = 0;
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  Presentation_State.transitionOverride = 1;

  // Read before the restore below, which puts back the history words kept at the start.
  const std::string shownLast = currentHistoryEntry();
  Keep_History_Words(kRestoreHistory);
  if (st().stopOnSub == 0) {
    openIfNamed(currentHistoryEntry());
    // Restored a second time, so that the kept history stands whatever the opening did to it.
    Keep_History_Words(kRestoreHistory);
  } else {
    openIfNamed(shownLast);
  }

  int lock = kept.gestureLock;
  set_gesture_lock(lock);
  // Given back only after the clearing and opening above, since clearing a drawing leaves hot-link
  // mode.
  Hot_Link_State.word = kept.hotLinkWord;
  yv::setSlideshowPlayerActive(0);
  st().pictureListMode = 0;
  // Cleared again, so that a latch set during the reopening does not outlast the show.
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  yv::macroWord(yv::kMacroPause) = 0;
  Presentation_State.transitionSpeedStep = 0;
  Slideshow_Presentation.autoHand = 0;
  clearKeys();
  Resume_Cursor_Echo();
  Resume_Hot_Link_Mode();
}

}  // namespace yv::slideshow
