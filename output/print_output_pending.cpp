#include "base/pending.h"
#include "output/print_output.h"

// Pending: printing is not built yet; a page always starts.
void begin_print_output(int& status) {
  YV_PENDING();
  status = 0;
}
void end_print_output() { YV_PENDING(); }
void Print_Pen_Widths() { YV_PENDING(); }
void Print_Line_Width(int) { YV_PENDING(); }
