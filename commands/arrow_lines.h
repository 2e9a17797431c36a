#pragma once
// The terminator an arrow line ends with: the upper half of the arrow
// segment's style word.

namespace yv::arrow {
// Terminator shapes of the two arrow kinds.
inline constexpr int kKindOneShape = 3, kKindTwoShape = 8;
// The size code of an arrow size: sizes 1 to 8 give codes 1 to 8, the half
// sizes 0.5 to 7.5 codes 9 to 16.
int sizeCode(double size);
// The terminator code of an arrow of a shape and size code, at the line's
// end.
int terminatorCode(int shape, int sizeCode);
}  // namespace yv::arrow
