// Kept apart from the device fixture, whose records share names with the
// kernel's.
#include "display/tests/compound_golden_scenes.h"

#include <vector>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/tests/drawing_state_reset.h"
#include "display/draw_switches.h"
#include "display/entity_drawing.h"
#include "display/tests/compound_scene.h"
#include "display/tests/plane_golden_scenes.h"
#include "graphics/tests/kernel_view.h"

namespace compoundgolden {

namespace {

// Sets one family's solids in a row along x, a cell apart, and aims the view at the row; drawing
// is a separate step that goes through the planes by number, so the scene has to be built first.
constexpr double kCell = 60.0;

}  // namespace

void familyInIsometricView(int family, int width, int height) {
  planegolden::planeScene(width, height);
  const auto kinds = yv::test::compoundKindsOf(static_cast<yv::test::Compound_Family>(family));
  for (std::size_t k = 0; k < kinds.size(); ++k)
    yv::test::addCompoundSolid(kinds[k], {kCell * static_cast<double>(k), 0.0, kCell});
  // Three kinds stand at x 0, 60 and 120, giving the aim point (90, 30, 15).
  const double at[3] = {kCell * static_cast<double>(kinds.size()) / 2, kCell / 2, kCell / 4};
  yv::test::isometricView(at, width, height);
}

void drawPlanes() {
  // Plane numbers start at 1 and the highest is included.
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    int status = 0;
    Draw_Plane_Entity(n, 0, status);
  }
}

}  // namespace compoundgolden
