#pragma once
// The visible plain planes that hold two given points (or one) in their
// outlines: the neighbours along an edge.
#include <vector>

// The visible plain planes other than n whose chains hold both p and q (p
// alone when q is 0): count and their numbers in list[0 .. count - 1]
// (list holds room for `room` numbers; further ones are counted only).
void Planes_Sharing_Edge(int p, int q, int n, int& count, int* list, int room);

namespace yv {
std::vector<int> planesSharingEdge(int p, int q, int n);
}  // namespace yv
