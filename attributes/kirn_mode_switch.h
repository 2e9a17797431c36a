#pragma once
// The display state words that KIRN programs switch by character code.

struct Kirn_Display_Words_Record {
  int modeWord = 0;         // "[" sets it 0, -91 sets it 5
  int companionFlag = 0;    // "[" sets it 1, -91 clears it
  int furtherFlag = 0;      // "\" sets it, -92 clears it
  int offscreenOutput = 0;  // drawing goes to the off-screen copy (area 10)
};
extern Kirn_Display_Words_Record Kirn_Display_Words;

// Codes: 'c' and 'b' (trace word 1, 2), -99 (trace word 0), '[' and -91,
// '\' and -92, -1 (text drawing suppressed), -9 (off-screen output and text
// suppressed), tab (off-screen output, text shown again), 0 (everything back
// to the screen). Any other code changes nothing.
void Kirn_Mode_Switch(int code);
