#include "output/print_view.h"

// Owned by the print job, which is not built yet: nothing sets the flag.
Print_View_Common_Record Print_View_Common;
