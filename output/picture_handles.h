#pragma once
// Pictures held in handle slots (bitmap symbols).

// Deletes the picture held in the slot and clears the slot; nothing for an
// empty slot.
void imgDeleteHandle(int& slot);
