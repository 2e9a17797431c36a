#pragma once
// The tools and settings dispatcher and the scale and shear command.

// Runs the tools or settings command of a group (1, or any other value for
// the second table), taking the menu's preset.
void Tools_Dispatch(int& group);
// Scales or shears the selected entities.
void Scale_Entities_Command(int& mode);
