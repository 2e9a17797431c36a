#pragma once
// The current command code held for a nested point input.

// 1 remembers the current command code (the command phase of the pen state)
// and sets it to 1 unless it is 3; -1 gives the remembered code back.
void Hold_Command_Code(int mode);
