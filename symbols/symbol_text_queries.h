#pragma once
// Questions about one symbol's text in its own settings, the palette scale
// of the loaded symbol file, and the check of the text settings before a
// drawing pass.

namespace yv::symbol_text {
inline constexpr double kTrueTypeSpacingLimit = 0.201;
inline constexpr int kNarrowPaletteFirst = 8, kNarrowPaletteLast = 95;
inline constexpr double kNarrowPaletteScale = 0.1;
}  // namespace yv::symbol_text

// The narrowest advance of the loaded file as a share of its cell height,
// kept for the palette.
struct Symbol_Palette_Record {
  double narrowestShare = 1.0;
};
extern Symbol_Palette_Record Symbol_Palette;

// True when symbol n's text begins with "??" (a block reference).
bool Symbol_Text_Is_Query(int n);
// Width and height of symbol n's text measured in its own settings and font
// (loaded with the given mode), and its insertion point. The symbol's
// settings become the current text settings.
void Symbol_Text_Extent(int n, int mode, double& width, double& height, double& x, double& y,
                        double& z);
// A negative height or width ratio, or a spacing beyond 0.201, turns the
// TrueType display off for the coming drawing pass.
void Check_Text_Settings();
// The narrowest advance and the palette scale of the loaded symbol file.
void Compute_Symbol_Palette_Scale();
