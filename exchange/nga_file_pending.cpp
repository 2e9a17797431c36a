#include "base/pending.h"
#include "exchange/dxf_header_step.h"

// The attribute control file of an import comes with the attribute readers:
// none is written yet.
void Dxf_Open_NGA_File(int& status) {
  YV_PENDING();
  status = 0;
}
// Extended data becomes attribute records with the readers that hand it
// over: nothing is stored yet.
void Dxf_Xdata_As_NGA(int, int, int, int& status) {
  YV_PENDING();
  status = 0;
}
