// The format state's stack: "{" saves the state, "}" brings it back. Only
// eight levels are kept; deeper groups are not saved.
#include "exchange/text_codes.h"

void rdwg_format_push() {
  auto& f = Rdwg_Format_State;
  if (f.depth >= yv::text_codes::kMaxFormatDepth) return;
  f.stack[f.depth++] = f.current;
}

void rdwg_format_pop() {
  auto& f = Rdwg_Format_State;
  if (f.depth <= 0) return;
  f.current = f.stack[--f.depth];
}
