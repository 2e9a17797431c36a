/*
 * Turns user picks into point numbers and positions, checks a point against the entities chained
 * to it, and writes positions with the common placement tolerance. A number accepted by
 * pickPointToMove can go straight into place, whose by-reference argument also brings a number
 * back. Only the spacing array outlives a call, and the engine reset fills it with 1.0.
 */
#include "commands/point_placement_steps.h"

#include <array>

#include "base/engine_reset.h"
#include "commands/point_placement.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/point_operations.h"
#include "database/visibility.h"
#include "geometry/spacing_prompt.h"
#include "graphics/point_wrappers.h"

namespace yv::placement_steps {

namespace {
constexpr int kPickPrompt = 436, kPartlyHidden = 723, kSidePrompt = 455;
constexpr int kNotADimensionPoint = 1264;
constexpr int kPartlyVisible = 3;
constexpr int kDimensionWords = 80000000;  // entity words of dimensions lie above

std::array<double, yv::spacing::kSlots> g_spacings;
YV_ENGINE_RESET_HOOK([] { g_spacings.fill(1.0); });

// Whether a dimension uses the point.
bool dimensionUses(int point) {
  // The first node is fetched by point number, later ones by the link. A zero word or a zero link
  // ends the walk, so a point without a chain gives false.
  int word = 0, next = 0;
  Get_Chain_Node(point, word, next);
  while (word != 0) {
    if (word > kDimensionWords) return true;
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return false;
}
}  // namespace

// On false, point holds whatever the last pick left in it, so test the result first.
bool pickPointToMove(int& point, bool dimensionOnly) {
  for (;;) {
    Show_Message(kPickPrompt);
    int status = 0;
    Position at;
    Pick_Point(point, at.x, at.y, at.z, status);
    if (status > 2) return false;
    if (point <= 0) continue;
    if (dimensionOnly && !dimensionUses(point)) {
      Prompt_Message(kNotADimensionPoint);
      continue;
    }
    int visibility = 0;
    Point_Chain_Visibility(point, visibility);
    // A partly hidden point only raises a message; it is still accepted.
    if (visibility == kPartlyVisible) Prompt_Message(kPartlyHidden);
    return true;
  }
}

void place(Position at, int& point) {
  Set_Point_Position(at.x, at.y, at.z, point, yv::placement::kTolerance);
}

bool askSidePoint(Position& at) {
  Show_Message(kSidePrompt);
  int key = 0;
  Get_Point_And_Key(at.x, at.y, at.z, key);
  return key <= 2;
}

// The pointer reaches the shared array itself, so what a caller writes stays for the next one
// until a reset.
double* spacings() { return g_spacings.data(); }

}  // namespace yv::placement_steps
