#pragma once
// Parallel lines at listed distances (Add Parallel, Lines Both Sides) and
// the distance dialogs the multi-line definition shares.
#include <vector>

// mode 1 Add Parallel, 2 Lines Both Sides; runs until cancelled.
void Parallel_Lines_Command(int mode);
// count n (0 to 1000); distances 1-based (index 0 unused), read and written;
// keepZero: up to this index an entry 0 before its dialog stays 0; status 0
// when every entry was answered, 1 cancelled.
void Ask_Parallel_Distances(int& count, std::vector<double>& distances, int keepZero, int& status);
