#pragma once
// A wait that keeps the program alive: timers, paints and input are handled
// while it lasts, measured on the window system's clock (monotonic, so that
// setting the time of day or midnight does not cut a wait short or make it
// last for ever).
#include <cstdint>

// Waits ms milliseconds handling every message meanwhile; a quit request
// ends the wait early.
void Wait_Pumping_Messages(unsigned ms);
// Milliseconds of the clock the wait measures.
std::uint32_t Pumping_Wait_Clock();
