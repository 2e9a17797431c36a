#pragma once
// Start and close of the engine's core as the shell asks the toolkit for
// them: the core-up flag lets the drawing window paint only once the engine
// has started. Init_Engine and Close_Engine (gui/frame_services.h) are the
// start-up's names for the same two services.

// Clears the core-up flag, runs the display start hook and the engine start,
// sets the flag; returns the engine start's result.
int yvCoreStart();
// Closes the core (its work files and units), then the display device.
void yvCoreClose();
int yvCoreUp();
