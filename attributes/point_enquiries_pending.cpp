#include "attributes/point_enquiries.h"
#include "base/pending.h"

// Pending: the point, distance and angle enquiries.
void Point_Enquiry(int) { YV_PENDING(); }
void Point_Distance_Enquiry() { YV_PENDING(); }
void Point_Line_Enquiry() { YV_PENDING(); }
void Angle_Enquiry() { YV_PENDING(); }
