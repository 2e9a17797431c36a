#include "base/pending.h"
#include "exchange/reference_export.h"

// Pending: reference symbols are not exported yet, so no reference block
// is waiting to be written.
void Export_Reference_Symbol(int, int& status) {
  YV_PENDING();
  status = 1;
}
void Reference_Block_Name(const std::string& name, std::string& blockName, int& length) {
  YV_PENDING();
  blockName = name;
  length = static_cast<int>(name.size());
}
void Export_Reference_Drawings(int& status) {
  YV_PENDING();
  status = 0;
}
void Export_Reference_Block() { YV_PENDING(); }
