#include "shell/terminator_thickness_command.h"

#include <algorithm>
#include <iterator>

#include "console/prompt_line.h"
#include "console/terminator_thickness_prompt.h"
#include "graphics/terminator_thickness.h"
#include "shell/terminator_file.h"
#include "symbols/dimension_dialogs.h"

namespace yv::terminator_thickness {

// The shapes whose strokes the line drawing gives the thickness; the others
// are drawn with the line's own pen.
bool editable(int shape) {
  static constexpr int kEditable[] = {3, 4, 5, 7, 9, 11, 12, 13, 14, 15};
  return std::find(std::begin(kEditable), std::end(kEditable), shape) != std::end(kEditable);
}

}  // namespace yv::terminator_thickness

using namespace yv::terminator_thickness;

void Terminator_Thickness_Command() {
  bool changed = false;
  for (;;) {
    int shape = 0, status = 0;
    Choose_Terminator(shape, status);
    if (status != 0) break;
    if (!editable(shape)) {
      Prompt_Message(kNotEditable);
      continue;
    }
    int& kept = Terminator_Thickness.shape[shape - 1];
    int thickness = kept;
    Ask_Terminator_Thickness(thickness);
    if (thickness < 0 || thickness == kept) continue;
    kept = thickness;
    changed = true;
  }
  if (!changed) return;
  Show_Message(kSaving);
  // A file that cannot be written has been reported; the thicknesses stay
  // changed for the rest of the run.
  yv::terminator_file::write();
}
