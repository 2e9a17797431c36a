#pragma once
// The colour chooser on a decimal rrggbb colour (channels 0 to 99).

// The colour is changed only when the user accepts the chooser.
void Choose_Colour(int& colour);
