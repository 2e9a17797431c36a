#pragma once
// A plane of a compound kind built from an existing plane and a KIRN list
// of values: newPlane its number, 0 when none was made.
void Build_Compound_Plane(int kind, int plane, int list, int& newPlane);
