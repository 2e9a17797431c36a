#pragma once
// Brings plane n's hatch word and its point reference up to date.
void Relink_Plane(int plane);
