#pragma once
// The dialog layer's list state and work buffer, released at close-down.

// Clears the dialog layer's two list-state words.
void dlgClearListState();
// Frees the dialog layer's work buffer when allocated.
void dlgFreeWorkBuffer();
