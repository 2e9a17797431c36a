#pragma once
// Program slots of the KIRN interpreter.

// The first slot (1..100) free for a new program, 0 when all are taken.
int Kirn_Free_Slot();
// Unloads every loaded program slot (1..100) and forgets the program name.
void Close_Kirn_Programs();
