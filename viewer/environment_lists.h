#pragma once
// The display lists of the environment, each compiled from fixed geometry
// and the environment's keys; each gives the new list's id.
#include "viewer/scene_object.h"

namespace vz::environment_lists {

// Red x, green y and blue z axes with arrows, letters and ticks on z.
int axes();
// The ground mesh: lines 5 apart over -50..50, the positive halves of the
// lines through the origin left to the axes.
int mesh();
// Those two positive half lines, for a mesh shown without the axes.
int halfAxes();
// The textured scenery; a texture of -1 draws the geometry untextured.
int ground(const EnvironmentKeys& keys, int texture);
int skyWall(const EnvironmentKeys& keys, int texture);
int skyCover(const EnvironmentKeys& keys, int texture);
// The gradient sky dome with its floor.
int skyGradient(const EnvironmentKeys& keys);

}  // namespace vz::environment_lists
