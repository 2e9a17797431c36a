#pragma once
// The menu presets: an option and its variant stored for the next command
// that takes one (a preset lasts for one command; at rest option -1,
// variant 4).

void yvSetMenuOption(int option, int variant);
void yvTakeMenuOption(int& option, int& variant);
