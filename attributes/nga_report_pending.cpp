#include "attributes/nga_report.h"
#include "base/pending.h"

// Pending: the attribute report.
void NGA_Report_Command(int) { YV_PENDING(); }
void Write_Entity_NGA_Lines(int, int) { YV_PENDING(); }
