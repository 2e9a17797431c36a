#pragma once
// Angles of stored points for the prompts and the commands.

// The angle at point b from the direction b->a to the direction b->c, 0 to
// 2 pi; 0 when a equals c or c is 0.
void Angle_At_Point(int a, int b, int c, double& angle);
