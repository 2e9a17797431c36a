#pragma once
// The status box of the main window.

// Writes an entity count into the class's field of the status box.
void statusBoxSetCount(int cls, int count);
