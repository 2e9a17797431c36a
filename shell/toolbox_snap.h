#pragma once
// The handler of the toolbox's "SNAP" button: switches the grid snap
// (the grid mode word: 1 on, -1 off) over.
#include "shell/toolbox_model.h"

int tbToggleSnapGrid(Toolbox_Code_Reader reader);
