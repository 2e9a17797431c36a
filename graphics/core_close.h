#pragma once
// Closes the drawing core (display device and its files) before the program
// ends.
void Close_Down_Core();
