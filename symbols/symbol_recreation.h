#pragma once
// A symbol re-created in its own place: a fresh record with the same
// contents, so that whatever refers to the old number lets go of it.

// In one undo step the symbol is copied at its own position with its text
// and attributes (the move/copy transformation switched off, hot-link mode
// held at 1 during the copy and 0 afterwards), the copy drawn and the old
// symbol deleted; symbol becomes the copy's number. Nothing changes when
// no copy can be made.
void Recreate_Symbol(int& symbol);
