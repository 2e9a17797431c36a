#pragma once
// Dimension n regenerated in store mode: its text positions become control
// points of the dimension.
void Regenerate_Dimension_Stored(int n);
