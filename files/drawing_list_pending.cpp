#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "files/drawing_list.h"

YV_ENGINE_RECORD(Drawing_List_State_Record, Drawing_List_State);

// Pending: the entries of the drawing list are not loaded yet.
void Load_Drawing_List_Entry(int k, const Fitted_View_Record& /*fit*/, int& status) {
  YV_PENDING();
  yv::notePendingCall("Load_Drawing_List_Entry", {k});
  status = 0;
}
