#include "console/locator_point.h"

// The point input writes each point answer to the recordings as it takes
// it (Write_Mex_Point3, with the second-button flag in its record): a
// second record here would be replayed as a second answer. Nothing is left
// to write.
void Record_Point_Answer(double, double, double) {}
