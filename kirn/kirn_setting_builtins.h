#pragma once
// KIRN built-ins that set the drawing's text, dimension and hatch settings
// and the current point for what a program creates next.

// Sets the hatch state for the following planes from a hatch code, the
// angle flag and an angle in radians.
void Kirn_Set_Hatch(int& code, int& angleFlag, double& angle);
// Sets the hatch state from a line angle in degrees (its class and the
// pattern group give the hatch code) and makes (x, y, z) the hatch
// reference point; with the crossing flag 1 the crossing angle adds its
// crossing class.
void Kirn_Set_Hatch_By_Angle(int& group, double& x, double& y, double& z, double& angle,
                             int& crossingFlag, double& crossingAngle);
