// Entity reference words and bit shifts.
#include <cstdint>

#include "console/point_prompts.h"

int Pack_Entity_Ref(int kind, int n) {
  switch (kind) {
    case 1:
    case 2: return n;
    case 3: return 40000000 + n;
    case 4: return 50000000 + n;
    case 5: return 60000000 + n;
    case 6: return 70000000 + n;
    default: return 80000000 + n;
  }
}

int Bit_Shift(int v, int n) {
  // Shifts of a whole word or more give what the bits shifted in make of
  // it (0, or -1 for a negative value shifted right) rather than an
  // undefined result.
  constexpr int kBits = 32;
  if (n >= kBits) return 0;
  if (n <= -kBits) return v < 0 ? -1 : 0;
  if (n >= 0) return static_cast<int>(static_cast<std::uint32_t>(v) << n);
  return v >> -n;
}
