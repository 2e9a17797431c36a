#pragma once
// The three rotation angles (degrees) that turn a symbol's x axis onto a
// direction, its y axis kept as level as the direction allows. A zero
// direction gives three zeros.
void Angles_From_Direction(double dx, double dy, double dz, double& ax, double& ay, double& az);
