#include "attributes/measure_enquiries.h"
#include "base/pending.h"

// Pending: the length, area and volume enquiries.
void Line_Enquiry(int) { YV_PENDING(); }
void Circle_Enquiry(int) { YV_PENDING(); }
void Curve_Enquiry(int) { YV_PENDING(); }
void Volume_Enquiry() { YV_PENDING(); }
