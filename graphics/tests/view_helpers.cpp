/*
 * Passes views on to the geometry code, holding the target at the origin so callers choose only
 * eye and up.
 */
#include "graphics/tests/view_helpers.h"

#include "geometry/tests/view_fixture.h"

namespace pointingtest {

void lookFrom(const double* eye, const double* up) {
  const double target[3] = {0.0, 0.0, 0.0};
  yv::test::setViewport(1, eye, target, up, yv::kViewParallel);
}

void plainView() { yv::resetView3D(); }

}  // namespace pointingtest
