#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_state.h"
#include "exchange/mtext_layout.h"

// Each piece of the laid-out text becomes a symbol of its own; the text's
// horizontal justification is kept across the pieces.
void Dxf_Mtext(int& status) {
  const int justification = rdwg_get_set_hjust(0, 0);
  int more = 0;
  do {
    int stopped = 0, length = 0;
    rdwg_mtext_next(more, stopped, length, 0);
    if (stopped != 0) break;
    if (length > 0) {
      int failed = 0, symbol = 0;
      Dxf_Text(failed, symbol);
      if (failed != 0) break;
    }
    rdwg_get_set_hjust(1, justification);
    rdwg_mtext_restore_height();
  } while (more != 0);
  status = 0;
}
