#include "base/pending.h"
#include "output/print_page_view.h"

// Pending: the "Printing ..." dialog belongs to the print job, which is not
// built yet; the value shown is kept in Print_Page_View.progress.
void show_print_progress(int) { YV_PENDING(); }
