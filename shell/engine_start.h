#pragma once
// The engine's start (configuration and start files, the display device's
// initialisation): its result is passed back to the toolkit's caller.
int Core_Start();
