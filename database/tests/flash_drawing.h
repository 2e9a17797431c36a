#pragma once
// A cleared drawing for the flashing tests, whose display fixture cannot
// see the drawing's own headers: one line from (10, 10) to (60, 40).

namespace yv::test {
// Returns the line's number.
int freshDrawingWithOneLine();
}  // namespace yv::test
