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
