#include "base/pending.h"
#include "output/print_output.h"

// Pending: printing is not built yet.
void Print_Pen_Widths() { YV_PENDING(); }
void Print_Line_Width(int) { YV_PENDING(); }
