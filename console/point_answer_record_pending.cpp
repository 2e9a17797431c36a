#include "base/pending.h"
#include "console/locator_point.h"

// Pending: the wrappers' own recording of a point answer; the point-input
// loop writes the answer records itself.
void Record_Point_Answer(double, double, double) { YV_PENDING(); }
