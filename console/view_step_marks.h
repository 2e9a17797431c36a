#pragma once
// Marks a command keeps on the drawing while the user gives a point: an
// inline pan or zoom (and the full redraw that follows it) paints a new
// picture over them, so the command that drew them names here how to draw
// them again. The command sets it for the time its marks are shown.

struct View_Step_Marks_Record {
  void (*redrawMarks)() = nullptr;  // none: nothing to draw again
};
extern View_Step_Marks_Record View_Step_Marks;

// Draws the command's marks again after the picture was redrawn.
void Redraw_View_Step_Marks();
