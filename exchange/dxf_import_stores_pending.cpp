#include "base/pending.h"
#include "exchange/dxf_import_stores.h"

// The import keeps no drawing in a store of its own yet: nothing is saved
// or loaded, and no external reference waits for a pass.
void Dxf_Store_Drawing(int&, std::string&, std::string&, int& status) {
  YV_PENDING();
  status = 1;
}
void Dxf_Next_Xref(int& result) {
  YV_PENDING();
  result = -2;
}
void Dxf_Save_Xref(int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Save_Xref_Drawing(int& status) {
  YV_PENDING();
  status = 1;
}
