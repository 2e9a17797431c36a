#pragma once
// The exchange of two symbols' places in the symbol store: each number
// takes the other's complete record, its non-graphic attributes and the
// references its tie points hold, so that the drawing order changes and
// nothing else does.

namespace yv::journal {
// Symbol action of the journalled exchange (520): the entity is the first
// number, data word 1 the second. Undo and redo both exchange them again.
inline constexpr int kExchanged = 20;
}  // namespace yv::journal

// Exchanges symbols a and b, writing no journal record (undo and redo use
// it). Nothing happens when a equals b or either number is out of range.
void Exchange_Symbols(int a, int b);
// The same, journalled as one record that undo reverses.
void Exchange_Symbols_J(int a, int b);
