#include "base/pending.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"

// The external-reference items come with the reference list: until then
// an external reference that reaches one is counted under its kind for the
// end report.
void Dxf_Xref_Item(int&, int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Xref_Subdrawing(int&, int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Xref_Symbol(const std::string&, int& status) {
  YV_PENDING();
  status = 0;
}
