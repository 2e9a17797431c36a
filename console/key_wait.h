#pragma once
// The wait for a key after a notice.

// Waits for a key; cancelled 1 when the user cancelled instead.
void Wait_Key_Cancelled(int& cancelled);
