#pragma once
// The exchange of two planes' numbers: each number takes the other's record,
// outline chain, point references, attributes and the area dimensions that
// name it. Planes are drawn in number order, so the exchange changes which
// plane covers which and nothing else.

namespace yv::journal {
// Plane action of the journalled exchange (620): the entity is the first
// number, data word 1 the second. The exchange is its own reverse, so undo
// and redo both exchange the two numbers again.
inline constexpr int kPlanesExchanged = 20;
}  // namespace yv::journal

// Exchanges planes a and b without a journal record (undo and redo use it).
// 1 when exchanged; 0, and nothing changed, when a equals b or either is
// not a plane in use.
int Exchange_Plane_Numbers(int a, int b);
