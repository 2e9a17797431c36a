#pragma once
// The turn of a symbol's text, in degrees, from the direction pair of its
// record (cosine and sine packed in one word).

namespace yv::symbol_report {
// The angle whose cosine is the pair's first value, on the side of its
// second value: -180 to 180 degrees.
double textAngle(int directionWord);
}  // namespace yv::symbol_report
