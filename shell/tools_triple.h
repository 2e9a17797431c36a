#pragma once
// The triple that compiled programs hand to the tools settings.

struct Tools_Triple_Record {
  double x = 0.0, y = 0.0, z = 0.0;
};
extern Tools_Triple_Record Tools_Triple;

// Keeps the triple for the tools settings.
void Tools_Set_Triple(double x, double y, double z);
