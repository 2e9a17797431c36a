#pragma once
// The pen colour table command: 90 reloads the current table, -9 returns to
// SCR_COLR.CLF, -98 applies the plotter pen set-up.
void Load_Colour_Table(int mode);
