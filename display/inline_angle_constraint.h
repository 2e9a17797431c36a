#pragma once
// The angle step of the inline angle constraint, kept in the main
// configuration file.

// ask 0 writes the current step to [Miscellaneous] InlineAngleConstraint.
void Save_Inline_Angle_Constraint(int ask);
