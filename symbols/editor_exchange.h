#pragma once
// The editor bridge's start and end: the exchange paths and the TrueType
// mapping table; at the end the editor is told to exit.

void Init_Editor_Bridge();
void Close_Editor_Bridge();
