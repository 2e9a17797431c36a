#pragma once
// What the hot-link layer takes at start-up and the no-questions flag of a
// running program.

// Copies text slots 2 to 41 into the hot-link layer's 40-entry table.
void Take_Link_Slots();
// 1 while a KIRN program has asked for no questions.
int Quiet_Mode();
