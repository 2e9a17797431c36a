#pragma once
// The number literals of a KIRN listing: 32-bit integers and the reals whose
// single-precision bits opcode 7 pushes.
#include <cstdint>
#include <string_view>

namespace yv::kirnasm {

enum class Literal_Status { Ok, Bad, Out_Of_Range };

// Whether the word starts like a number (a digit, a sign or a point) rather
// than like a name.
bool startsLikeNumber(std::string_view word);

// A decimal integer with an optional sign, within the 32-bit range, or a
// hexadecimal one written 0x...: up to 0xFFFFFFFF, taken as those 32 bits.
Literal_Status parseInt32(std::string_view word, std::int32_t& value);

// A decimal real (1, -2.5, .5, 3e-2 ...) rounded to single precision: its 32
// bits. A hexadecimal word gives the bits as written.
Literal_Status parseRealBits(std::string_view word, std::int32_t& bits);

}  // namespace yv::kirnasm
