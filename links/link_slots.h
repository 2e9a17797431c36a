#pragma once
// What the hot-link layer takes at start-up and the no-questions flag of a
// running program.

// Copies text slots 2 to 41 into the start-drawing list
// (Load_Start_Drawing_List under the name the start-up and the recent list
// call it by).
void Take_Link_Slots();
// 1 while a KIRN program has asked for no questions.
int Quiet_Mode();
