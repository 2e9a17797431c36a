#pragma once
// The state a drawing of the link history was left in, given back when the
// history steps to it again.

// Re-applies the view and layer state remembered for the current
// link-history entry.
void Restore_Link_Entry_State();
