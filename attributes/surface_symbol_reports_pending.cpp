#include "attributes/surface_symbol_reports.h"
#include "base/pending.h"

// Pending: the plane and symbol reports.
void Report_Surface(int&) { YV_PENDING(); }
void Report_Symbol(int&) { YV_PENDING(); }
void Surface_Enquiry() { YV_PENDING(); }
void Mark_Plane_Centroid(int) { YV_PENDING(); }
