#pragma once
// Point coordinates by point number: the fixed array for the first points,
// the paged point store for the rest.

void Create_Point_Store(int recordSize, int recordsPerPage);
void Free_Point_Store();
void Get_Point_Xyz(int n, double& x, double& y, double& z);
void Put_Point_Xyz(int n, double x, double y, double z);
void Get_Point_Xyz3(int n, double* xyz);
void Put_Point_Xyz3(int n, const double* xyz);
