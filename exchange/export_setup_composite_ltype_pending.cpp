#include "base/pending.h"
#include "exchange/export_setup_parts.h"

namespace yv::export_setup {

// Composite line styles are drawn from their component styles, which the
// export does not take apart yet: the style is written as a continuous line.
Ltype_Pattern wdwg_composite_ltype_pattern(const Line_Type_Record& style) {
  YV_PENDING();
  Ltype_Pattern p;
  p.continuous = true;
  p.patternLength = style.patternLength();
  return p;
}

}  // namespace yv::export_setup
