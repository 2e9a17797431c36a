#pragma once
// Requests to run a loaded KIRN program that arrive as window messages.

// 1 when program slot n (1..100) holds a loaded program.
int Kirn_Slot_Loaded(int slot);
// Runs the program of the slot with the argument word.
void Run_Kirn_Slot(int slot, int argument);
