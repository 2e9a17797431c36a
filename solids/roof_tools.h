#pragma once
// The roof command's tools and the KIRN built-ins that reach them.

// Reshapes a hip end: its top point moved towards the eave, the hip cut
// back to a small vertical gable.
void Roof_Move_Point_Command();
// Mirrors a roof point across a picked line in plan.
void Roof_Mirror_Point_Command();
// The borders from one or two curves, the levels and angles (hundredths of
// a degree) from KIRN value lists; writes ROOFC.OUT and generates.
void Kirn_Roof_From_Borders(int count, int curve1, int curve2, int levelsList, int anglesList,
                            int angleCount);
// The KIRN names: the roof command with one curve and level, the list form,
// and the sheeting of roof faces.
void Make_Roof(int count, int curve, int level, double angle, int mode);
void Make_Roof_From_Lists(int count, int curve1, int curve2, int levelsList, int anglesList,
                          int angleCount);
void Roof_Edit_Command(double width);
