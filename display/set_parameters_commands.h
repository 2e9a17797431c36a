#pragma once
// Set > Set Parameters: the settings chosen by the menu preset, and the
// writers of the inline step factors kept in the main INI file.

// Runs the setting of the menu preset's sub-option; a variant above 2 or no
// sub-option ends at once.
void Parameter_Settings_Command();
// Whether sub-option sub (with its variant) of the parameter settings is
// built.
bool Parameter_Setting_Built(int sub, int variant);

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
// Mode 0 does nothing; else asks whether the angle constraint is on (the
// opposite of its present state offered); yes first asks and writes the
// step; a cancel changes nothing.
void Set_Angle_Constraint_Mode(int mode);
// Asks the spacings of the five hatch pattern words and rebuilds the
// spacing table; a cancel ends at once with all five words as before.
void Define_Hatch_Spacings();
// Asks whether to print several pictures on a page and writes the answer.
void Set_Print_Choice();
// The drawing unit (the menu's second preset, or chosen from the list)
// and then its display variant.
void Choose_Unit();
// The two reference points pointed and named anew; message 194 when the
// second is the first again. The points counted at the end are marked.
void Define_Reference_Points();
// The range box in the zoom limits dialog (titled 2625).
void Define_Range();
