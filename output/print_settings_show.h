#pragma once
// The stored print settings as they stand, shown and printed without the
// print dialogs.

// Shows the stored print settings; go non-zero then prints with them.
void Show_Print_Settings(int go);
