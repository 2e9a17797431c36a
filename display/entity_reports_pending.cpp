#include "base/pending.h"
#include "display/entity_reports.h"

// Pending: the entity reports are not built; the enquiry finds the entity
// and shows nothing about it.
void Report_Line_Info(int) { YV_PENDING(); }
void Report_Curve_Info(int) { YV_PENDING(); }
void Report_Circle_Info(int) { YV_PENDING(); }
void Report_Dimension_Info(int) { YV_PENDING(); }
