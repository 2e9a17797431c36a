#include "base/pending.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_later_converters.h"

// Pending: the converters of these kinds come with later parts of the
// import. Each item that reaches one is counted under its kind and named in
// the end report; nothing is made of it.
void Dxf_Viewport(int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Leader(int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Dimension(int&, int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
void Dxf_Dimension_Block(int&, int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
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
// The readers hand over only the paper-space block's bounds until block
// definitions are read: its entities are converted where they are.
void Dxf_Block_Begin(int&, int& status) {
  YV_PENDING();
  Dxf_Import_State.inBlock = 1;
  status = 0;
}
void Dxf_Block_End(int&, int& status) {
  YV_PENDING();
  Dxf_Import_State.inBlock = 0;
  status = 0;
}
