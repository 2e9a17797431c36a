#include "base/pending.h"
#include "symbols/symbol_capture.h"

// Pending: symbol capture is not built yet.
void CKWRLS(int /*code*/, int /*styleWord*/, int /*lineType*/) { YV_PENDING(); }
