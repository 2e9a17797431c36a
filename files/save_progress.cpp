// Both show nothing while a drawing import runs (its own progress is shown)
// or while the point-input state asks long work to keep quiet.
#include "files/save_progress.h"

#include <algorithm>

#include "console/prompt_line.h"
#include "files/drawing_chain.h"
#include "graphics/pen_state.h"
#include "gui/bar_fields.h"

namespace {

constexpr int kLineChars = 256;

bool quiet() { return Prompt_Line_State.importRunning != 0 || Pen_State.progressQuiet != 0; }

}  // namespace

void Show_Save_Progress(int n) {
  if (quiet()) return;
  Show_Two_Messages(n, yv::drawing::kProgressTail);
  gxShowMessageLineNow();
}

void Show_Save_Line(std::string_view text) {
  if (quiet()) return;
  Put_Message_Line(text, static_cast<int>(std::min<std::size_t>(text.size(), kLineChars)));
  gxShowMessageLineNow();
}
