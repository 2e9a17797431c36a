#pragma once
// The straight pieces of a point-to-point curve as the drawer follows them:
// the point words of its chain from one existing point to the next, where a
// change of sign between two point words lifts the pen.
#include <functional>

// The kind of curve |n| (the low half of its kind word); the curve is loaded.
int Curve_Kind(int n);
// Calls piece(p, q) for each piece drawn from point p to point q, in chain
// order, until piece returns true; true then.
bool Walk_Straight_Curve_Pieces(int n, const std::function<bool(int p, int q)>& piece);
