#pragma once
// The multi-line dialog of Add Lines (mode 3), the defining dialogue and
// the definition file MULTILIN.MLN.

// The dialog before each multi-line chain: define and write, or read and
// draw; status 0 when a definition is ready to draw with, above 0 when the
// user ended (cancel).
void Multi_Line_Dialog(int& status);
// status 0 when the file was read, non-zero when it cannot be opened or
// does not read (the definition in memory then stays as it was).
void Read_Multi_Line_File(int& status);
