#pragma once
// The engine start and the splash screen of the start-up.

// The configuration and start files, the workstation, the display device;
// its result is passed back to the toolkit's caller.
int Core_Start();
// Shows the splash picture when there is one; shown 1 then.
void Show_Splash_Screen(int& shown);
