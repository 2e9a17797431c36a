#pragma once
// Attribute values put on entities by hand, and their display beside them.
// mode 0 with word 1: Attach (an attribute from the control file's list, a
// kind, then entities one by one, each with a typed value); 0 with 2: Define
// Entity Number as NGA; 0 with 9: the control file read again; 1 or more:
// the attribute values of picked entities written beside them (the word is
// the display command's variant); negative (not -99): only an attribute
// picked from the list, its number coming back in word (-1 when the control
// file cannot be read, 0 when none was picked); -99: the link-symbol
// definition.
void Attach_NGA_Command(int mode, int& word);
