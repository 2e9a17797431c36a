#pragma once
// The handler of the toolbox's "SNAP" button: toggles the snap grid.
#include "shell/toolbox_model.h"

int tbToggleSnapGrid(Toolbox_Code_Reader reader);
