#pragma once
// Non-graphic attributes on entities.

// Rewrites the head attribute record of entity n of class cls (null head:
// clears it to zeros), journalling the old head first.
void Put_NGA_Head(int cls, int n, const int* head);
