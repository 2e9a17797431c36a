#pragma once
// Hiding and showing the floating toolboxes around drawing.

// Level 1 or more shows the active toolboxes again when they were hidden;
// level 0 hides those over the drawing window; a negative level hides all.
void gxHideToolboxes(int level);
