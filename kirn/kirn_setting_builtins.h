#pragma once
// KIRN built-ins that set the drawing's text, dimension and hatch settings
// and the current point for what a program creates next.

// Sets the hatch state for the following planes from a hatch code, the
// angle flag and an angle in radians.
void Kirn_Set_Hatch(int& code, int& angleFlag, double& angle);
