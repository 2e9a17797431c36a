#pragma once
// Drawings shown by reference symbols.

// 1 while a referenced drawing is being loaded for a reference symbol.
int Reference_Drawing_Loading();
