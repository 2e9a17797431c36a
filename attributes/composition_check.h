#pragma once
// Whether the attribute state lets a composed drawing be opened: non-zero
// objects.
void Check_Composition_Open(int& result);
