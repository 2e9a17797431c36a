#pragma once
// The range drawer of dimensions.

// Draws dimensions first..last; status 0 unless the user interrupted.
void Draw_Dimension(int first, int last, int& status);
