#pragma once
// The layer and entity sweep of the main menu, which compiled programs run
// with mode 1.
void Main_Menu_Sweep(int mode);
