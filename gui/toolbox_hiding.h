#pragma once
// Hiding and showing the floating toolboxes around drawing. The graphics
// kernel calls guiSetToolboxesShown only while the tool-bar layout is below
// the minimum one.

struct Toolboxes_Shown_Record {
  int shown = 1;  // 0 from a hide until the next show
};
extern Toolboxes_Shown_Record Toolboxes_Shown;

// Below 1 hides the floating toolboxes: code 0 only those over the drawing
// window, any other code all of them. 1 or more shows them again, only
// while the toolboxes are allowed. Every call tells the on-screen panels
// whether code 0 was given.
void guiSetToolboxesShown(int code);
// Hides every toolbox, then forbids them; allows them, then shows them.
void guiHideToolboxes();
void guiShowToolboxes();
