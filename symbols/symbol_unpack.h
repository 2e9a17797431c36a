#pragma once
// Unpacking a symbol: its strokes become ordinary line entities on the
// symbol's layer and the symbol itself is deleted, in one undo step with the
// lines it made.

namespace yv::symbol_unpack {
inline constexpr int kAskMessage = 252, kAskQuestion = 894, kSlantRefused = 547;
// Mode 1 keeps the strokes as drawn (arcs included), 2 turns every stroke
// into straight lines; 0 asks.
inline constexpr int kAsk = 0, kStrokes = 1, kLines = 2;
inline constexpr int kReferenceCode = 998;
}  // namespace yv::symbol_unpack

// Unpacks symbol n in mode (0 asks: message 252, yes/no 894, mode 2 -
// answer); mode 1 with a slanted text becomes mode 2 with message 547. mode
// out: the mode used, or -1 when nothing was unpacked (a cancelled question,
// a free record). A reference symbol always unpacks in mode 1: the entities
// of the drawing it shows stay in the drawing.
void Unpack_Symbol(int n, int& mode);

namespace yv {
// The unpacking mode of a symbol whose slant is given: 1 and 2 as given,
// any other mode asked (message 252, yes/no 894: yes 1, no 2); mode 1 of a
// slanted symbol becomes 2 with message 547. -1 when the question was
// cancelled.
int unpackModeFor(int given, double slant);
}  // namespace yv
