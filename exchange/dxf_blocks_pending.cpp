#include "base/pending.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"

// The block converters come with the block table. Until then an INSERT or
// an external reference that reaches one is counted under its kind for the
// end report, and the readers hand over only the paper-space block's
// bounds: its entities are converted where they are.
void Dxf_Block_Begin(int&, int& status) {
  YV_PENDING();
  Dxf_Import_State.inBlock = 1;
  status = 0;
}
void Dxf_Block_End(int& status) {
  YV_PENDING();
  Dxf_Import_State.inBlock = 0;
  status = 0;
}
void Dxf_Insert(int&, int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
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
void Dxf_Insert_Attributes(int&, int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Xref_Symbol(const std::string&, int& status) {
  YV_PENDING();
  status = 0;
}
bool Dxf_Block_Is_Empty() {
  YV_PENDING();
  return true;
}
void Dxf_Set_Symbol_Scale(int&, double&) { YV_PENDING(); }
