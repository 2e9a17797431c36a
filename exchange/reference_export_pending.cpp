#include "base/pending.h"
#include "exchange/reference_export.h"

// Pending: the reference pass does not fill the registered blocks yet;
// their INSERTs show the empty blocks they made.
void Export_Reference_Drawings(int& status) {
  YV_PENDING();
  status = 0;
}
void Export_Reference_Block() { YV_PENDING(); }
