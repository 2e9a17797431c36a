#pragma once
// A symbol about to be deleted gives up its part in a wiring schematic: a
// contact switches its relay's contacts, a relay releases its contacts.

// Symbol n may be marked; it is unmarked only while its role is read.
void Settle_Symbol_Schematics(int n);
