#include "output/print_view.h"

#include "base/engine_reset.h"

// Owned by the print job, which is not built yet: nothing sets the flag.
YV_ENGINE_RECORD(Print_View_Common_Record, Print_View_Common);
YV_ENGINE_RECORD(Line_Style_Dashes_Record, Line_Style_Dashes);
YV_ENGINE_RECORD(Print_Plot_Settings_Record, Print_Plot_Settings);
