#pragma once
// Boxes (rectangles) and lines at set angles; both run until cancelled.

void Box_Command();
void Lines_At_Set_Angles_Command();
