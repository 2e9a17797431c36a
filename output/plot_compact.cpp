// The compact printable encoding of moves (dialects 5 and 6): one prefix
// character that gives each coordinate's sign and digit count, then the
// coordinates in base 95 as the printable characters 32 to 126.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "output/plot_language.h"
#include "output/plotter_state.h"

namespace {

constexpr int kBase = 95;
constexpr int kFirstDigit = 32;
constexpr int kLongestChunk = 32000;  // at most three base-95 digits
constexpr int kLineFull = 70;

// The prefix of (nx, ny), digit counts signed as their coordinates: row
// 3 - ny, column nx + 3.
constexpr std::array<std::string_view, 7> kPrefix = {
    "1IM<LH0",   // ny 3
    "Q5Y@X4P",   // ny 2
    "U]9D8\\T",  // ny 1
    "=AE FB>",   // ny 0
    "W_;G:^V",   // ny -1
    "S7[CZ6R",   // ny -2
    "3KO?NJ2",   // ny -3
};

struct Digits {
  int count = 0;           // 0 for zero, else the place of the highest non-zero digit
  std::array<int, 3> d{};  // units first
};

Digits base95(int value) {
  Digits out;
  for (int i = 0; i < 3; ++i) {
    out.d[static_cast<std::size_t>(i)] = value % kBase;
    value /= kBase;
    if (out.d[static_cast<std::size_t>(i)] != 0) out.count = i + 1;
  }
  return out;
}

void sendDigits(const Digits& digits) {
  for (int i = digits.count - 1; i >= 0; --i)
    Plot_Put_Char(static_cast<char>(kFirstDigit + digits.d[static_cast<std::size_t>(i)]));
}

void sendChunk(int a, int b, bool xNegative, bool yNegative) {
  const Digits x = base95(a), y = base95(b);
  const int nx = xNegative ? -x.count : x.count, ny = yNegative ? -y.count : y.count;
  Plot_Put_Char(kPrefix[static_cast<std::size_t>(3 - ny)][static_cast<std::size_t>(nx + 3)]);
  sendDigits(x);
  sendDigits(y);
  if (Plotter_State.line_count > kLineFull) Plot_Flush_Line();
}

}  // namespace

void Plot_Compact_Move(int dx, int dy) {
  // Wide enough for the magnitude of the lowest int (a point far off the
  // paper clamps to it).
  const long long a = std::llabs(static_cast<long long>(dx)),
                  b = std::llabs(static_cast<long long>(dy));
  if (a == 0 && b == 0) return;
  long long chunks = 1;
  if (a > kLongestChunk || b > kLongestChunk)
    chunks = std::max((a - 1) / kLongestChunk, (b - 1) / kLongestChunk) + 1;
  const long long ca = a / chunks, cb = b / chunks;
  for (long long i = 1; i <= chunks; ++i) {
    const bool last = i == chunks;
    sendChunk(static_cast<int>(last ? a - ca * (chunks - 1) : ca),
              static_cast<int>(last ? b - cb * (chunks - 1) : cb), dx < 0, dy < 0);
  }
}

void Plot_Init_Compact() {
  for (const int code : {33, 32, 32, 33, 39, 126, 36, 33}) Plot_Put_Char(static_cast<char>(code));
  Plot_Flush_Line();
}
