#pragma once
// The menu tree: a command path walked to the command it names.

// Reads the path through the code reader and runs the command; returns 0.
int mnDispatch(int (*reader)());
