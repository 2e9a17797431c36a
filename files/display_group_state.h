#pragma once
// What the Draw menu's display group keeps from one call to the next, and
// the two services of the group that other commands call.

// 1 after the group drew a shaded picture or wrote the 3D model, 0 after a
// plain picture, the hidden-line view or one entity kind; the output pass
// reads it to give the screen its picture back afterwards.
struct Last_Picture_Shaded_Record {
  int shaded = 0;
};
extern Last_Picture_Shaded_Record Last_Picture_Shaded;

namespace yv::display_group {
// The drawing's word that is non-zero (-1 or -2) while a plot or print job
// waits for its output pass.
int& outputPendingWord();
inline constexpr int kNoJobMessage = 2250;
}  // namespace yv::display_group

// Zooms to the drawing's extents and redraws, with the model window off for
// the fit and the redraw guard cleared (a redraw may have been cut short).
void Redraw_Zoom_Extents();
// stop 0 while a plot or print job waits for its output (a pen plot switches
// fast drawing on); otherwise stop 1 and the prompt line says that no job is
// waiting.
void Check_Output_Pending(int& stop);
