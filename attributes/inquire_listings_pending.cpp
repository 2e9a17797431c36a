#include "attributes/inquire_listings.h"
#include "base/pending.h"

// Pending: the macro-symbol issue builds the variable listing, the folders
// and the capacity table; until then these rows change nothing.
void List_Variables(int) { YV_PENDING(); }
void Directories_Report() { YV_PENDING(); }
void Version_And_Limits_Report() { YV_PENDING(); }
