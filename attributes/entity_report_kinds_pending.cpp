#include "attributes/entity_report_kinds.h"
#include "base/pending.h"

// Pending: the reports of lines, curves, circles and dimensions.
void Info_Entity_Command() { YV_PENDING(); }
void Dimension_Enquiry() { YV_PENDING(); }
void Report_Line(int&) { YV_PENDING(); }
void Report_Curve(int&) { YV_PENDING(); }
void Report_Circle(int&) { YV_PENDING(); }
void Report_Dimension(int&) { YV_PENDING(); }
