#pragma once
// The prompt layer's part of the engine start: the digitiser state, the
// drawing area with the recording transcript, the variables and function
// keys.

// Clears the digitiser state.
void initdg();
// The drawing area's size and centre, the view state, the output areas
// (area 1 selected) and the transcript path; flag 1 when the device
// reported a negative drawing-area height (made positive here).
void initt(int& flag);
// PI and DTR, VARIABLE.YVA and FKEY_ASS.YVA.
void RDDEF2();
