#pragma once
// Start and close of the engine's core as the shell asks the toolkit for
// them: the core-up flag lets the drawing window paint only once the engine
// has started.

// Clears the core-up flag, runs the display start hook and the engine start,
// sets the flag; returns the engine start's result.
int yvCoreStart();
// Closes the core, then the display device.
void yvCoreClose();
int yvCoreUp();
