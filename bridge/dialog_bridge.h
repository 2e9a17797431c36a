#pragma once
// The window layer's dialog operations as the engine's bridges reach them
// (texts NUL-terminated): the dialog layer's engine interface.
#include "gui/dlg_engine.h"
