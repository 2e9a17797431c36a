#pragma once
// The menu presets: an option and its variant stored for the next command
// that takes one (a preset lasts for one command; at rest option -1,
// variant 4). They live with the command path.
#include "gui/command_path.h"
