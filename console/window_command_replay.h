#pragma once
// The commands of a playing macro as the command loop reads them.

// Combo-box and command codes of the key records the window layer reads.
inline constexpr int kFirstWindowCommandCode = 500;  // below: a menu path code

// The next menu path code of the playing macro (below 500). Recorded tool
// bar choices (500 to 503) are applied on the way and other codes of 500 or
// more passed over. At the end code is 0 (the run of a macro file is ended
// here; a transcript replay was ended by the reader).
void Read_Window_Command(int& code);
