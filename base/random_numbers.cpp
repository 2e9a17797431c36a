#include "base/random_numbers.h"

namespace {
constexpr std::uint32_t kMultiplier = 1376312589u;
constexpr std::uint32_t kLow31 = 0x7FFFFFFFu;
std::uint32_t seed = 0;
std::uint32_t state = 0;
}  // namespace

void randSetSeed(std::uint32_t value) { seed = value; }

void randStep() {
  const std::uint32_t t = ((seed + state) ^ kMultiplier) & kLow31;
  state = (t * kMultiplier + 11u) & kLow31;
}

double randUnit() {
  randStep();
  return static_cast<double>(state / 2u) / 1073741824.0;
}

double randSigned() {
  randStep();
  return 1.0 - 2.0 * static_cast<double>(state) / 2147483647.0;
}

void Random_Real(double& value) { value = randUnit(); }

std::uint32_t randState() { return state; }
void randSetState(std::uint32_t value) { state = value & kLow31; }
