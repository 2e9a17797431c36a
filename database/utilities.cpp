/*
 * Packs characters and small integers into 32-bit words and back, and adds small helpers for
 * swapping, lists, rotation and the drawing scale. Packing and unpacking routines belong in pairs,
 * and the caller must pick the splitter whose sign handling suits the stored value. Only
 * Get_Scale_Values reads shared state.
 */
#include "database/utilities.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "geometry/drawing_scale.h"

namespace {
constexpr int kHalfMask = 0xFFFF;
constexpr int kCodeNone = 65535;

// 65535 becomes -1 and 32768 becomes -32768; higher bits are dropped.
int signed16(int v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & kHalfMask)); }
}  // namespace

// Short text is padded with blanks and long text cut at four characters. The bytes keep their
// memory order, so the integer's value depends on the machine.
int Pack_Chars4(const std::string& text) {
  char c[4] = {' ', ' ', ' ', ' '};
  std::memcpy(c, text.data(), std::min<std::size_t>(4, text.size()));
  std::int32_t w;
  std::memcpy(&w, c, 4);
  return w;
}

void Chars4_To_Words(int n, int* words, const std::string& text) {
  for (int i = 0; i < n; ++i) {
    const std::size_t from = static_cast<std::size_t>(4 * i);
    // substr throws for a start beyond the end, so words past the text get blanks instead.
    words[i] = Pack_Chars4(from < text.size() ? text.substr(from, 4) : std::string());
  }
}

void Words_To_Chars4(int n, const int* words, std::string& text) {
  if (text.empty()) text.assign(static_cast<std::size_t>(4 * n), ' ');
  for (int i = 0; i < n; ++i) {
    char c[4] = {' ', ' ', ' ', ' '};
    // A zero word gives four blanks, not four null characters.
    if (words[i] != 0) std::memcpy(c, &words[i], 4);
    for (int k = 0; k < 4; ++k) {
      const std::size_t at = static_cast<std::size_t>(4 * i + k);
      if (at < text.size()) text[at] = c[k];
    }
  }
}

void Split_Halves(int word, int& low, int& high) {
  low = signed16(word);
  high = signed16(static_cast<int>(static_cast<std::uint32_t>(word) >> 16));
}

void Split_Halves_Unsigned(int word, int& low, int& high) {
  low = word & kHalfMask;
  high = static_cast<int>(static_cast<std::uint32_t>(word) >> 16);
}

void Split_Low_Signed(int word, int& low, int& high) {
  low = signed16(word);
  high = static_cast<int>(static_cast<std::uint32_t>(word) >> 16);
}

// The high half comes first in this argument list, unlike in the other splitters.
void Split_High_Signed(int word, int& high, int& low) {
  high = word >> 16;
  low = word & kHalfMask;
}

// Masking low keeps its sign bits out of the high half: low -1 with high 2 gives 0x0002FFFF.
void Join_Halves(int& word, int low, int high) {
  word = static_cast<int>((static_cast<std::uint32_t>(high) << 16) |
                          (static_cast<std::uint32_t>(low) & kHalfMask));
}

void Join_Halves_2(int& word, int low, int high) { Join_Halves(word, low, high); }

void Set_High_Half(int& word, int half, int source) { Join_Halves(word, source & kHalfMask, half); }

// Code 0x3121 gives lows 1, 1 and highs 3, 4; 65535 is read as 0.
void Split_Code_Nibbles(int code, int* lows, int* highs) {
  if (code == kCodeNone) code = 0;
  lows[0] = code & 15;
  highs[0] = ((code >> 4) & 15) + 1;
  lows[1] = (code >> 8) & 15;
  highs[1] = ((code >> 12) & 15) + 1;
}

// Reverses Split_Code_Nibbles for lows of 0 to 15 and highs of 1 to 16; a high of 0 packs like 1.
void Pack_Text_Style(int& code, const int* lows, const int* highs) {
  code =
      lows[0] + 16 * std::max(highs[0] - 1, 0) + 256 * (lows[1] + 16 * std::max(highs[1] - 1, 0));
}

// Positions count from 1 and both ends are included. The target keeps its length, and places
// without a source character become blank.
void Copy_Chars_Padded(std::string& target, int k, int l, const std::string& source, int i, int j) {
  int s = i;
  for (int t = k; t <= l; ++t, ++s) {
    if (t < 1 || t > static_cast<int>(target.size())) continue;
    const bool fromSource = s <= j && s >= 1 && s <= static_cast<int>(source.size());
    target[static_cast<std::size_t>(t - 1)] =
        fromSource ? source[static_cast<std::size_t>(s - 1)] : ' ';
  }
}

void Swap_Ints(int& a, int& b) { std::swap(a, b); }
void Swap_Doubles(double& a, double& b) { std::swap(a, b); }
void Swap_Int_Arrays(int n, int* a, int* b) { std::swap_ranges(a, a + std::max(n, 0), b); }
void Swap_Double_Arrays(int n, double* a, double* b) { std::swap_ranges(a, a + std::max(n, 0), b); }
void Swap_Texts_256(std::string& a, std::string& b) { std::swap(a, b); }

// Moving 7 in {4, 7, 9} gives {4, 9, 7}. If v is absent, the last value is overwritten.
void Move_To_End(int* values, int v, int n) {
  if (n < 1) return;
  for (int i = 0; i < n - 1; ++i) {
    if (values[i] == v) {
      for (int m = i; m < n - 1; ++m) values[m] = values[m + 1];
      break;
    }
  }
  values[n - 1] = v;
}

void Rotate_2D(double& x, double& y, double sine, double cosine) {
  // The old x is kept because y needs it after x has changed.
  const double x0 = x;
  x = x0 * cosine - y * sine;
  y = x0 * sine + y * cosine;
}

void Get_Scale_Values(double& displaySize, double& sizeFactor, double& baseScale,
                      double& drawingScale) {
  displaySize = Drawing_Scale_Common.displaySize;
  sizeFactor = Drawing_Scale_Common.sizeFactor;
  baseScale = Drawing_Scale_Common.baseScale;
  drawingScale = Drawing_Scale_Common.drawingScale;
}
