#pragma once
// Display modes of the main window.

// Switches the display mode (full screen, minimum, normal).
void Set_Display_Mode(int mode);
