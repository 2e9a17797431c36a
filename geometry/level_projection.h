#pragma once
// A point of the view brought onto a level of the local axes.

// Takes the point into local coordinates and moves it along the view
// direction onto the plane z = level.
void Point_Onto_Level_In_View(double& x, double& y, double& z, double level);
