#include "base/pending.h"
#include "graphics/highlight_state.h"
#include "graphics/pen_state.h"

// Pending: the output hooks are not built yet; the word is only kept.
Highlight_State_Record Highlight_State{};

void Set_Highlight(int& code) {
  YV_PENDING();
  Pen_State.highlightMode = code;
}
