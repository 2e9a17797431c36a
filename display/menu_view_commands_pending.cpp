#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "display/menu_view_commands.h"

// The view commands are not built yet: each says so and leaves the view as
// it is.

std::optional<int>& yv::pendingChangeCodeAnswer() {
  static std::optional<int> answer;
  return answer;
}

YV_ENGINE_RESET_HOOK([] { yv::pendingChangeCodeAnswer().reset(); });

void Ask_Change_Code(int& code, int& flag, int& cancelled) {
  YV_PENDING();
  auto& answer = yv::pendingChangeCodeAnswer();
  cancelled = answer ? 0 : 1;
  if (answer) code = *answer;
  flag = 0;
  yv::notePendingCall("Ask_Change_Code", {cancelled});
}
