#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "display/menu_view_commands.h"
#include "display/view_tables.h"

// The view commands are not built yet: each says so and leaves the view as
// it is.

std::optional<int>& yv::pendingChangeCodeAnswer() {
  static std::optional<int> answer;
  return answer;
}

std::optional<int>& yv::pendingViewportAnswer() {
  static std::optional<int> answer;
  return answer;
}
YV_ENGINE_RESET_HOOK([] {
  yv::pendingChangeCodeAnswer().reset();
  yv::pendingViewportAnswer().reset();
});

void Zoom_Command(int& code, int& flag) {
  YV_PENDING();
  yv::notePendingCommand("Zoom_Command", {code, flag});
}

void Rotate_View_Command(int& item) {
  YV_PENDING();
  yv::notePendingCommand("Rotate_View_Command", {item});
}

void Stored_Views_Command(int& item) {
  YV_PENDING();
  yv::notePendingCommand("Stored_Views_Command", {item});
}

void Pick_Viewport(int& status) {
  YV_PENDING();
  constexpr int kCancelled = 4, kChosen = 1;
  auto& answer = yv::pendingViewportAnswer();
  if (answer && *answer == 0) {
    status = kCancelled;
  } else {
    if (answer) Viewport_Output_State.currentWindow = *answer + yv::kViewportWindowBase;
    status = kChosen;
  }
  yv::notePendingCall("Pick_Viewport", {status});
}

void Ask_Change_Code(int& code, int& flag, int& cancelled) {
  YV_PENDING();
  auto& answer = yv::pendingChangeCodeAnswer();
  cancelled = answer ? 0 : 1;
  if (answer) code = *answer;
  flag = 0;
  yv::notePendingCall("Ask_Change_Code", {cancelled});
}
