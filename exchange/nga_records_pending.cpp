#include "base/pending.h"
#include "exchange/attribute_records.h"
#include "exchange/dxf_header_step.h"

// The attribute records of an import come with the attribute readers: no
// control file is written and nothing is stored.
void Dxf_Open_NGA_File(int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Xdata_As_NGA(int, int, int, int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Put_Attribute(int, int, int, const std::string&, int, int& status) {
  YV_PENDING();
  status = 0;
}
