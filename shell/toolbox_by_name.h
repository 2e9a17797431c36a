#pragma once
// Switching a floating toolbox on, off or over by its title: the engine's
// prompt for the name and the toolbox layer's entry that acts on it.
#include <string>

// Switch modes.
inline constexpr int kToolboxSwitchOff = 0;
inline constexpr int kToolboxSwitchOn = 1;
inline constexpr int kToolboxSwitchOver = 2;

// The title the last name prompt was answered with (first "Toolbox 1"); the
// text Toolbox_By_Name reads.
extern std::string Toolbox_Name_Answer;

// Asks for a toolbox name (default the last one) and switches that toolbox;
// a name that no toolbox has and toolboxes that are off are reported.
void Toolbox_Show_Command(int& mode);
// The floating toolbox titled Toolbox_Name_Answer (any case): mode 0
// deactivates it when active, 1 activates it when not, 2 toggles it. Status
// 1 when no toolbox has the title, else 0; 2 is added while toolboxes are off.
void Toolbox_By_Name(int& mode, int& status);
