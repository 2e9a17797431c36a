#pragma once
// Edit > Scale/Shear: points and symbols scaled or sheared about a base point.

// 0 shear along X by Y, 1 scale X, 2 scale Y, 3 scale Z, 4 uniform.
void Scale_Entities_Command(int& mode);
// Scales the whole drawing about the origin by three axis factors.
void Scale_By_Factors(double& fx, double& fy, double& fz);
