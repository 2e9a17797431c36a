#pragma once
// n distinct lines picked one after another, labelled "1", "2" ..., with
// where each was picked.

// lines[i] the i-th line; its ends at entries 2i (first) and 2i + 1 of the
// end arrays; the pick position of line i at entry i of the pick arrays.
// status: the key of the last pick (above 2 when the user ended it).
void Pick_N_Points(int count, int* lines, double* endX, double* endY, double* endZ, double* pickX,
                   double* pickY, double* pickZ, int& status);
