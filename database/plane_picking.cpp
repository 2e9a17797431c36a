// The loops that let the user point at a plane or a dimension: read the
// cursor, search, and on a miss say so and read again until one is found or
// the user ends the pick.

#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/nearest_entities.h"
#include "database/plane_dimension_search.h"
#include "display/pick_hints.h"
#include "graphics/point_wrappers.h"

using namespace yv;

namespace {

constexpr int kGivenFrom = 990;         // modes from here on search the given position
constexpr int kEndWhenPassed = 999;     // every candidate passed over ends the pick
constexpr int kFirstButtonOnly = 9876;  // planes: the left button alone searches

struct Pick_Kind {
  void (*search)(int& found, double x, double y, double z, int& mode, int& candidates);
  int prompt;
  int missMessage;
  int passedStatus;  // the status when every candidate was passed over in mode 999
  bool firstButtonMode;
  void (*hints)(bool show);  // the hint markers of the kind
};

constexpr Pick_Kind kPlanePick{
    nearest::searchPlanes, 512,  152,
    nearest::kStatusFound, true, [](bool show) { Show_Plane_Hints(show ? 1 : 0); }};
constexpr Pick_Kind kDimensionPick{
    nearest::searchDimensions, 504,   86,
    nearest::kStatusCancelled, false, [](bool) { Show_Dimension_Hints(); }};

void pickLoop(const Pick_Kind& kind, int& found, double& x, double& y, double& z, int& mode) {
  const int asked = mode;
  const int leaveOut = found;
  found = 0;
  mode = nearest::kStatusFound;
  if (asked < 0 && pick_loop::hintTextAnswered()) {
    mode = pick_loop::kCancelled;
    return;
  }
  const bool firstButton = kind.firstButtonMode && asked == kFirstButtonOnly;
  const bool reads = firstButton || (asked < kGivenFrom && asked != nearest::kCountOnly);
  const int lastSearchKey = firstButton ? pick_loop::kLeftButton : pick_loop::kMiddleButton;
  // The left-button mode reads the cursor too: the user is asked to pick.
  if ((asked >= 0 && asked < kGivenFrom && asked != nearest::kCountOnly) || firstButton)
    Window_Message(kind.prompt);
  for (;;) {
    int key = pick_loop::kLeftButton;
    if (reads) {
      kind.hints(true);
      Get_Point_And_Key(x, y, z, key);
      kind.hints(false);
      if (key > lastSearchKey || key < pick_loop::kLeftButton) {
        mode = key;
        return;
      }
    }
    int hit = leaveOut, status = asked, candidates = 0;
    kind.search(hit, x, y, z, status, candidates);
    if (status != nearest::kStatusFound) {
      mode = status;
      return;
    }
    if (hit > 0) {
      found = hit;
      mode = key;
      return;
    }
    if (!reads) return;
    if (candidates == 0) {
      // The middle button over nothing hands its key back, so that a
      // caller's "back" works with nothing of the kind under the cursor.
      if (key == pick_loop::kMiddleButton) {
        mode = key;
        return;
      }
      Prompt_Message(kind.missMessage);
      Mex_Step_Back(1);
      continue;
    }
    if (asked == kEndWhenPassed) {
      mode = kind.passedStatus;
      return;
    }
  }
}

}  // namespace

void Pick_Plane(int& found, double& x, double& y, double& z, int& mode) {
  pickLoop(kPlanePick, found, x, y, z, mode);
}

void Pick_Dimension(int& found, double& x, double& y, double& z, int& mode) {
  pickLoop(kDimensionPick, found, x, y, z, mode);
}
