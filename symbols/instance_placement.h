#pragma once
// The placement of a nested instance within a replayed display list: its
// three scales, insertion point and three angles (degrees) pushed onto the
// view matrices, and popped again.

void Push_Instance_Transform(const double* scales, const double* point, const double* angles);
void Pop_Instance_Transform();
