#include "base/pending.h"
#include "output/plotter.h"

// Plotting is not built yet: nothing is selected.
void Plot_Select_Pen(int& /*pen*/, int /*lineStyle*/) { YV_PENDING(); }
void Plot_Line_Nearest(double, double, double, double) { YV_PENDING(); }
