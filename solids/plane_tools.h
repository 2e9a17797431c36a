#pragma once
// The plane tools the Surface menu's option list offers beside the ones of
// its own group: intersections, splitting and imprinting, the corner strip,
// lifts and unfolding from attributes, handle markers, roofs and sheeting.

// mode -1 two selections, 0 one picked plane with a selection, 1 split
// selected planes where a picked one meets them.
void Plane_Intersections_Command(int mode);
void Split_Plane_By_Line_Command();
void Imprint_Curve_Command();
void Corner_Strip_Command();
void Lift_From_Attribute_Command();
void Unfold_Plane_Command();
void Place_Hit_Points(int kind);
void Flip_Point_Through_Line_End();
void Place_Attach_Points(int kind);
// count borders from the lists of curve numbers and base levels (count 0:
// picked); mode 1 generates at once, below 0 offers the full option list.
void Roof_Command(int& count, const int* curves, const int* levels, double& angle, int& mode);
void Lay_Sheets_Command(int& ignored, double& width);
