/*
 * Decodes a symbol's reference lengths from the metrics and offsets tables held in memory, and
 * rounds symbol counts, including an accepted typed answer, up to a fixed step.
 */
#include "symbols/symbol_metrics.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "console/typed_input.h"
#include "symbols/symbol_files.h"

using namespace yv::symbol_metrics;

namespace {
constexpr int kLowMask = 0xFFFF, kSecondReference = 10000;
constexpr double kOffsetScale = 100.0;
constexpr std::array<int, 5> kCounts = {8, 16, 32, 64, 96};
}  // namespace

void Char_Metrics_Pair(int index, double& rx, double& ry) {
  rx = kNoReference;
  ry = 0.0;
  if (index < 1 || index > yv::symfile::kSymbols) return;
  const int m = Symbol_File_Image.metrics[index - 1];
  if (m < 0) {
    // Widened before the magnitude is taken, since the lowest int has no positive counterpart. An
    // entry of -10250 gives L = 10250, so ry = 250; a low half of 0 matches neither branch and
    // leaves rx at -999.
    const int L = static_cast<int>(std::llabs(static_cast<long long>(m)) & kLowMask);
    if (L >= 1 && L <= kSecondReference) {
      rx = L;
      ry = 0.0;
    } else if (L > kSecondReference) {
      rx = 0.0;
      ry = L - kSecondReference;
    }
    return;
  }
  if (m == 0) return;
  const int offset = Symbol_File_Image.offsets[index - 1];
  if (offset == 0) return;
  rx = yv::lowHalf(offset) * kOffsetScale;
  ry = yv::highHalf(offset) * kOffsetScale;
}

int Rounded_Symbol_Count(int count) {
  for (int c : kCounts)
    if (count <= c) return c;
  return kMostSymbols;
}

void Ask_Symbol_Count(int& count) {
  int answer = count, status = 0;
  // The default is clamped because the incoming count may lie outside 8 to 96.
  Ask_Int(kCountPrompt, std::clamp(count, kFewestSymbols, kMostSymbols), answer, kFewestSymbols,
          kMostSymbols, status);
  if (status != 0) return;
  count = Rounded_Symbol_Count(answer);
}
