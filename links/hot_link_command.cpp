// The pick-and-follow loop of hot-link mode: the user clicks link symbols
// (or reference symbols) and each is followed; the middle button steps back
// through the visited drawings; a cancel leaves, except that the minimum
// layouts, which have no menu to leave by, ignore the first NoRButExit - 1.
#include "links/hot_link_command.h"

#include <string>

#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "display/current_overlay.h"
#include "display/regeneration.h"
#include "files/link_history.h"
#include "graphics/interrupt_polling.h"
#include "graphics/point_wrappers.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/link_actions.h"
#include "links/link_drawing_open.h"
#include "links/link_follow.h"
#include "links/link_history.h"
#include "links/link_zoom.h"
#include "links/slideshow_state.h"
#include "shell/cursor_services.h"
#include "graphics/picture_output.h"
#include "console/macro_state.h"

namespace {

constexpr int kDrawingArea = 1;
constexpr int kLinkCursor = 4, kNormalCursor = 0;
constexpr int kPickLinks = 64, kPickReferences = 2;
constexpr int kPickBack = 2, kPickCancelFrom = 3, kNoneToPick = 9;
constexpr int kMinimumLayout = 4;
constexpr int kFewestToStepBack = 2;
constexpr int kStepBackKeepingWord = 9;

// What the next round of the loop does.
enum class Next { pick, back, follow, leave };

struct Loop {
  int mode = yv::hot_link_mode::kLinkActions;
  int cancels = 0;
  int followed = 0;
};

// The entry of the mode, also its restart after a link that did not open.
void enter(Loop& loop) {
  Hot_Link_State.word = yv::hot_link::kWaiting;
  loop.cancels = 0;
  loop.followed = 0;
  int off = 0;
  Set_Interrupt_Off(off);
  Rubber_Band_Off();
  Set_Cursor_Shape(kLinkCursor);
}

// A cancel: ignored in the minimum layouts until NoRButExit of them came;
// otherwise the user leaves.
Next cancelled(Loop& loop) {
  ++loop.cancels;
  if (yv::toolbarLayout() >= kMinimumLayout && Hot_Link_State.noRButExit != 0 &&
      loop.cancels < Hot_Link_State.noRButExit)
    return Next::pick;
  Hot_Link_State.leftByUser = 1;
  return Next::leave;
}

// Nothing to click in this drawing: any button steps back when there is a
// drawing to go back to, a cancel is a cancel. Among link actions a played
// back hand shows the back button meanwhile.
Next nothingToPick(Loop& loop) {
  if (Link_History.index < kFewestToStepBack) return cancelled(loop);
  double x = 0, y = 0, z = 0;
  int key = 0;
  const bool links = loop.mode == yv::hot_link_mode::kLinkActions;
  if (links) Slideshow_State.backButtonMarker = 1;
  Get_Point_And_Key(x, y, z, key);
  if (links) Slideshow_State.backButtonMarker = 0;
  return key >= kPickCancelFrom ? cancelled(loop) : Next::back;
}

Next pick(Loop& loop, int& symbol) {
  Select_Output_Area(kDrawingArea);
  const bool links = loop.mode == yv::hot_link_mode::kLinkActions;
  if (links) {
    int delay = 0;
    Slideshow_Delay(0, delay);
  }
  double x = 0, y = 0, z = 0;
  int status = links ? 0 : -1, confirmed = 0;
  symbol = 0;
  Pick_Symbol(symbol, x, y, z, status, confirmed, links ? kPickLinks : kPickReferences);
  if (links) Close_Message_Window();
  if (status == kNoneToPick) return nothingToPick(loop);
  if (status >= kPickCancelFrom) return cancelled(loop);
  if (status == kPickBack) return Next::back;
  return symbol > 0 ? Next::follow : Next::pick;
}

// The middle button: out of a zoom to a link's symbol, else to the drawing
// visited before.
void stepBack(const Loop& loop) {
  if (loop.mode == yv::hot_link_mode::kLinkActions && Link_Zoom_State() == yv::link_zoom::kZoomed) {
    yv::follow::leaveLinkZoom();
    return;
  }
  Link_History_Step(kStepBackKeepingWord);
}

void leave() {
  Rubber_Band_Off();
  Set_Cursor_Shape(kNormalCursor);
  Hot_Link_State.word = yv::hot_link::kOff;
  Regeneration_State.overlayKind = yv::overlay::kNone;
}

}  // namespace

void Hot_Link_Mode(int mode) {
  // Asked again from inside a followed link: the running loop goes on.
  if (Hot_Link_State.suspended != 0 || Hot_Link_State.running != 0) return;
  Loop loop;
  loop.mode = mode;
  enter(loop);
  Hot_Link_State.running = 1;
  for (;;) {
    int symbol = 0;
    const Next next = pick(loop, symbol);
    if (next == Next::leave) break;
    if (next == Next::pick) continue;
    if (next == Next::back) {
      stepBack(loop);
      ++loop.followed;
      continue;
    }
    Hot_Link_State.word = yv::hot_link::kFollowing;
    const yv::follow::Outcome outcome = loop.mode == yv::hot_link_mode::kLinkActions
                                            ? yv::follow::followLink(symbol)
                                            : yv::follow::openReferenceSymbol(symbol);
    if (outcome == yv::follow::Outcome::notFollowed) continue;
    if (outcome == yv::follow::Outcome::notOpened) {
      // A drawing that did not open: the mode starts afresh and picking goes on.
      enter(loop);
      continue;
    }
    if (Hot_Link_State.word == yv::hot_link::kFollowing)
      Hot_Link_State.word = yv::hot_link::kWaiting;
    ++loop.followed;
  }
  Hot_Link_State.running = 0;
  leave();
}
