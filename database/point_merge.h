#pragma once
// Two coincident points made one.

// Nothing when the numbers are equal; otherwise asks (message 1367, the
// previous answer as default) and on yes attaches every line of the second
// point to the first and deletes the second once nothing uses it.
void Merge_Two_Points(int first, int second);
