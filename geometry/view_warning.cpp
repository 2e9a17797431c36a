/*
 * Shows a fixed series of messages and returns 1 when a 3D view is active; otherwise returns 0
 * without showing anything.
 */
#include "console/prompt_line.h"
#include "geometry/view_projection.h"

namespace {
constexpr int kMessagePlanOnly = 109;
constexpr int kMessagesWhy[] = {1166, 1167, 1168};
}  // namespace

int Warn_If_3D_Active() {
  if (Is_3D_Active() == 0) return 0;
  Open_Message_Window();
  Prompt_Message(kMessagePlanOnly);
  Clear_Prompt_Line();
  for (int message : kMessagesWhy) Show_Message(message);
  Show_Messages_And_Wait_2();
  return 1;
}
