#pragma once
// A symbol about to be deleted gives up its part in a wiring schematic: a
// contact's relay has its labels and line list written again without it, a
// relay takes its texts along and releases its contacts.

// Symbol n may be marked; it counts as gone while the texts are renewed.
void Settle_Symbol_Schematics(int n);
