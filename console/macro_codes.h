#pragma once
// Menu codes of a replayed recording.

// The next menu code of the playing recording: recorded tool-bar choices
// (codes 500 to 503) are applied and passed over; 0 when the recording has
// no further key record.
void Next_Mex_Code(int& code);
