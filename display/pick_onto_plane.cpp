// A pick carried into the plane of the circle being tested: the line of
// sight through the pick meets the plane, unless the plane is seen edge-on.
#include "display/view_transforms.h"

void Pick_Onto_Plane(double& x, double& y, double& z, double level, int& failed) {
  Transform_Onto_Level_Checked(x, y, z, level, failed);
  failed = failed != 0 ? 1 : 0;
}
