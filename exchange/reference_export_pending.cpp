#include "base/pending.h"
#include "exchange/reference_export.h"

// Pending: reference symbols are not exported yet, so no reference block
// is waiting to be written.
void Export_Reference_Symbol(int, int& status) {
  YV_PENDING();
  status = 1;
}
void Export_Reference_Drawings(int& status) {
  YV_PENDING();
  status = 0;
}
void Export_Reference_Block() { YV_PENDING(); }
