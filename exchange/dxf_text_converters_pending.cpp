#include "base/pending.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_text_converters.h"

// Pending: multi-line texts are not laid out yet. Each item that reaches
// the converter is counted under its kind and named in the end report.
void Dxf_Mtext(int& status) {
  YV_PENDING();
  yv::dxfNotTranslated(nullptr);
  status = 0;
}
