#pragma once
// Surface > Modify: editing a plane's outline through the Modify dialog
// (points inserted and removed, edges turned into arcs or curve pieces and
// back, holes of new points, circles, other planes or symbol frames), and
// the registration of a plane with the points of a curve in its outline.

void Modify_Plane_Command();
// mode 1 registers plane n with every point of curve k; other modes remove
// that registration again.
void Update_Plane_Point_Refs(int mode, int k, int n);
// Marks every distinct point of an outline word list once.
void Mark_Outline_Points(const int* words, int count);
// Draws the outline through the points the running command has marked
// again (after a view step redrew the picture).
void Redraw_Marked_Outline(int count);
