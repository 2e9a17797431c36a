#pragma once
// The view projection and the plane geometry for code that works in the
// plan of the current view (x', y') without being a display routine itself,
// such as the automatic trace of solids/: model points carried into the
// view and back, and the turning angles between directions there.
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
