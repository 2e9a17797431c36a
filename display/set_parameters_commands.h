#pragma once
// Set > Set Parameters: the settings chosen by the menu preset, and the
// writers of the inline step factors kept in the main INI file.

// Runs the setting of the menu preset's sub-option; a variant above 2 or no
// sub-option ends at once.
void Parameter_Settings_Command();
// Whether sub-option sub of the parameter settings is built.
bool Parameter_Setting_Built(int sub);

// Each takes a mode: non-zero first asks the value. The zoom, pan and angle
// writers write the key also after a cancelled prompt; the rotation and
// magnification writers then write nothing.
void Set_Inline_Zoom_Factor(int mode);
void Set_Inline_Pan_Factor(int mode);
void Set_Inline_Angle_Constraint(int mode);
void Set_Inline_Magnification(int mode);
void Set_Inline_Rotation_Inc(int mode);
// Pan2Pts becomes 0 for variant 1, else 1.
void Set_Pan_Two_Points(int variant);
// Asks whether to print several pictures on a page and writes the answer.
void Set_Print_Choice();
