#pragma once
// The position at which the user picked the last entity, kept for the
// commands that follow a pick (the move and copy of an entity report).

void Keep_Pick_Position(double& x, double& y, double& z);
