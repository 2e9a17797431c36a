#pragma once
// The toolboxes as the program's frame and command loop use them.

// Prepares the toolbox command texts.
void tbInit();
// Reads the toolbox file toolbox.620 (import flag 0: the program's own).
void tbReadFile(int importFlag);
// Writes the toolbox file.
void tbWriteFile();
// Runs toolbox button command through its path, read by the code reader.
void tbDispatch(int (*reader)());
// True when the window-table index is a toolbox window.
bool tbIsToolboxWindow(int index);
// Closes a shown toolbox window and reports it on the status line.
void tbDeactivate(int index);
