#pragma once
// What the automatic trace leaves in the drawing: the plane of the boundary
// found, or, after a failure, nothing.
#include <vector>

// A plane of kind 1 from the outline words, with the current attributes and
// hatch settings, journalled and drawn; 0 when no plane number was free.
int Store_Closed_Boundary_Plane(const std::vector<int>& words);
// Removes the points a failed trace added (those no entity uses), each with
// its journal record, so that the failed trace changes nothing.
void Remove_Trace_Points(const std::vector<int>& points);
