#include "console/line_attributes_prompt.h"

#include "console/pen_settings.h"

// The same questions as any command that chooses attributes for its own
// use: the pen list, the width list and the line-type palette.
void Ask_Line_Attributes(int& pen, int& style, int& colour, int& aux) {
  Choose_Line_Attributes(pen, style, colour, aux);
}
