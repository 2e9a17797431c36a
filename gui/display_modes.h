#pragma once
// Display modes of the main window as the engine reaches them.

// The engine's screen-mode switch: the display-mode command with the code
// (1 normal, 2 simple, 3 presentation, 4 minimum, 5 full screen; 11 to 15
// the same without the notice).
void Set_Display_Mode(int mode);
