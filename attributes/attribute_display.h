#pragma once
// The display of the non-graphic attributes of entities (Draw > Non Graphics
// Attributes): mode 1 shows them; the option is the menu's.
void Attach_NGA_Command(int mode, int option);
