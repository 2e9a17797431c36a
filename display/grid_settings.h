#pragma once
// The grid's spacings and display counts, asked or given.

// Asks the x and y spacings, their display counts and the dots-or-lines
// toggle in one dialog; the spacings are stored times the factor. A grid
// narrower than three pick sizes is kept only when the user confirms. With
// redraw non-zero a grid that was on is shown again with its new values; a
// grid that is off is switched on.
void Grid_Settings(double factor, int redraw);
// Sets the grid record directly (the first argument is not read); a grid
// that is off is switched on, without drawing when redraw is 0.
void Set_Grid_Values(int spare, int redraw, double sx, double sy, double sz, int nx, int ny,
                     int nz);
