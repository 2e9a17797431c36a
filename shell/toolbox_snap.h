#pragma once
// The handler of the toolbox's "SNAP" button: switches the grid over
// (tools group 2 when it is on, group 1 with mode 1 when it is off).
#include "shell/toolbox_model.h"

int tbToggleSnapGrid(Toolbox_Code_Reader reader);
