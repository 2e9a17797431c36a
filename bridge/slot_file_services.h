#pragma once
// File services the engine reaches through the numbered text slots.

// Copies the file named in slot 1 to the name in slot 2, replacing it;
// status 0, else the system's error code.
void Copy_File(int& status);
// Splits the path in slot 1 into drive (slot 1), directory (slot 2), name
// (slot 3) and extension with its point (slot 4).
void Split_Path();
// The size in bytes of the file named in slot 1; 0 when it cannot be opened.
void slotFileSize(int& result);
