#pragma once
// The print layout of the File commands.

// The print-layout word: non-zero while a print layout is active.
int Print_Layout_Active();
