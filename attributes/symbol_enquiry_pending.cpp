#include "attributes/symbol_enquiry.h"
#include "base/pending.h"

// Pending: the symbol enquiry and its tables.
void Symbol_Enquiry(int) { YV_PENDING(); }
