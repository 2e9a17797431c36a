#pragma once
// What the screen layout dialog asks of the display layer, the tools
// commands and the view commands.

// Flushes pending output and returns the current viewport layout (1 to 8).
int current_viewport_layout();
// The two tool-mode words the dialog shows as its radio groups 8 and 9:
// the status mode switch and the grid mode (1 on, 2 on with a typed offset
// for every snapped point, 0 or below off).
int get_tools_switch_word();
int get_tools_mode_word();
// Runs a case of the Tools menu dispatcher with its argument.
void Tools_Command(int& code, int& argument);
// The zoom/pan/rotate/scale view command.
void View_Control_Command(double& factor, int& mode);
