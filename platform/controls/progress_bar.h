// Progress bars (class controlClass::progressBar): a position in a range
// shown as a filled part of a sunken box, in blocks or smooth.
#pragma once

#include "platform/controls/controls.h"

namespace pl {

namespace pbs {
inline constexpr std::uint32_t smooth = 0x0001;
inline constexpr std::uint32_t vertical = 0x0004;
}  // namespace pbs

namespace pbm {
inline constexpr std::uint32_t setRange = 0x0350;  // lparam: (min, max); result: the old (min, max)
inline constexpr std::uint32_t setPos = 0x0351;    // wparam: position; result: the old one
inline constexpr std::uint32_t deltaPos = 0x0352;  // wparam: step
inline constexpr std::uint32_t setStep = 0x0353;   // wparam: step of stepIt
inline constexpr std::uint32_t stepIt = 0x0354;  // past the maximum it starts again at the minimum
inline constexpr std::uint32_t setRange32 = 0x0355;  // wparam: min, lparam: max
inline constexpr std::uint32_t getRange = 0x0356;    // wparam: 1 the minimum, 0 the maximum
inline constexpr std::uint32_t getPos = 0x0357;
inline constexpr std::uint32_t setBarColour =
    0x0358;  // lparam: colour (invalidColour: the default)
inline constexpr std::uint32_t setBackColour = 0x0359;
}  // namespace pbm

}  // namespace pl
