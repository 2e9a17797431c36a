#pragma once
// A plain wait of the animation loops between their frames.
namespace yv {
// Waits the given tenths of a second (nothing for 0 or less).
void waitTenths(int tenths);
}  // namespace yv
