#pragma once
// The steps of the selection dialogue that have files of their own.
#include <vector>

namespace yv {
// Rings of fence points given with the cursor (view coordinates), each
// closed, a break point between two; the edges stay drawn. False, with
// nothing drawn, when fewer than 3 points were given.
bool readFenceRings(std::vector<double>& fence);
// Removes the picture of a fence readFenceRings drew.
void eraseFence(const std::vector<double>& fence);
}  // namespace yv
