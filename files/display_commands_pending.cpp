#include <string>

#include "base/pending.h"
#include "console/prompt_line.h"
#include "files/display_commands.h"
#include "graphics/axes_icon.h"

// Pending: of the display group only the axes are there: item 13 clears and
// frames every viewport and draws the axes icon; the other items say they
// are not built.
void Display_Command_Group(int& item, int& variant) {
  YV_PENDING();
  if (item == yv::display_group::kAxesAndDrawing) {
    int mode = 1;
    Draw_Axes_Icon(mode);
    return;
  }
  const std::string text = "Draw: display command " + std::to_string(item) + "," +
                           std::to_string(variant) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
