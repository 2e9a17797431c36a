#pragma once
// The program's own random-number generator: a 31-bit state and a 32-bit
// seed, both 0 at load; the start-up sets the seed.
#include <cstdint>

void randSetSeed(std::uint32_t seed);
// t = (seed + state) XOR 1376312589, low 31 bits; state = t * 1376312589 + 11,
// low 31 bits (32-bit wrap-around arithmetic).
void randStep();
// One step; (state / 2) / 2^30, in [0, 1).
double randUnit();
// One step; 1 - 2 * state / 2147483647, in (-1, 1].
double randSigned();
// Engine form of randUnit.
void Random_Real(double& value);
// The state (tests).
std::uint32_t randState();
void randSetState(std::uint32_t state);
