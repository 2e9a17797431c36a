// The loop that lets the user point at a symbol or text of a category: the
// symbols of the category are framed while the user points, and the loop
// reads again until the search finds one or the user ends it.

#include "console/output_areas.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/nearest_entities.h"
#include "database/nearest_symbol.h"
#include "display/view_commands.h"
#include "graphics/point_wrappers.h"
#include "links/hot_link_mode.h"
#include "links/link_zoom.h"

using namespace yv;
using namespace yv::nearest_symbol;

namespace {

constexpr int kDrawingArea = 1;

// Hot-link mode and the link zoom stay for bitmaps and link symbols, which
// may be picked in a presentation.
bool keepsHotLinks(int subKind) { return subKind == kBitmaps || subKind == kLinkSymbols; }

// Reads positions and searches until a symbol is found or the pick ends;
// returns the status.
int pickLoop(int& found, double& x, double& y, double& z, int& confirmed, int subKind,
             int askedMode, bool quiet) {
  const int searchMode = askedMode == kSearchSilently ? kSilentMode : 0;
  for (;;) {
    if (quiet) {
      // A caller that asked already: only a running program's hint stands,
      // and an answer to it ends the pick.
      if (pick_loop::hintTextAnswered()) return pick_loop::kCancelled;
    } else {
      Window_Message(subKind == kBitmaps ? kBitmapPrompt : kSymbolPrompt);
    }
    Select_Output_Area(kDrawingArea);
    int key = 0;
    Get_Point_And_Key(x, y, z, key);
    const bool linkMode = Link_Mode_Ready() != 0;
    // The link pick of hot-link mode follows the link under a left click;
    // after a zoom to a link's symbol, and in the other picks while the mode
    // is on, a left click counts as the middle button ("back").
    const bool followsLinks = linkMode && subKind == kLinkSymbols && Link_Zoom_State() != 1;
    if (key == pick_loop::kLeftButton && !followsLinks && (linkMode || Link_Zoom_State() == 1))
      key = pick_loop::kMiddleButton;
    if (key > pick_loop::kMiddleButton || key < pick_loop::kLeftButton) return key;
    if (linkMode && askedMode != kSearchSilently && key != pick_loop::kLeftButton) return key;
    // The middle button means "back" to the callers wherever it is pressed:
    // its search says nothing of a miss, and a miss ends the pick. A click
    // beside every link says nothing either: the user clicks again.
    int symbol = 0;
    int mode = (key == pick_loop::kMiddleButton || followsLinks) && searchMode < kQuietFrom
                   ? kQuietFrom
                   : searchMode;
    Find_Nearest_Symbol(symbol, x, y, z, mode, confirmed, subKind);
    if (mode != nearest::kStatusFound) return kPickCancelled;
    if (symbol > 0) {
      found = symbol;
      return key;
    }
    if (key == pick_loop::kMiddleButton) return key;
  }
}

}  // namespace

void Pick_Symbol(int& found, double& x, double& y, double& z, int& status, int& confirmed,
                 int subKind) {
  const int askedMode = status;
  const bool quiet = confirmed != 0;
  found = 0;
  confirmed = 0;
  Presentation_State.transitionOverride = 1;
  if (!keepsHotLinks(subKind)) {
    Set_Hot_Link_Mode(0);
    Reset_Link_Zoom();
  }
  int none = 0;
  Mark_Symbols_Of_Kind(subKind, none);
  if (none != 0) {
    status = kNoneOfTheCategory;
  } else {
    status = pickLoop(found, x, y, z, confirmed, subKind, askedMode, quiet);
    Mark_Symbols_Of_Kind(-subKind, none);
  }
  Cancel_View_Timer(0);
  Presentation_State.transitionOverride = 0;
  Rubber_Band_Off();
}
