/*
 * Measures one symbol's text in its own font and settings, and works out the scale at which the
 * palette shows the loaded symbol file. The parts meet in shared records rather than in arguments:
 * measuring leaves the symbol's parameters behind as the current text settings, and the palette
 * computation reads Symbol_File_Image and writes Symbol_Palette and Text_Settings. A symbol file
 * must therefore be loaded before the palette scale is computed.
 */
#include "symbols/symbol_text_queries.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "attributes/truetype_mapping.h"
#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/symbol_panel_layout.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_files.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Symbol_Palette_Record, Symbol_Palette);

namespace {
using namespace yv::symfile;
using namespace yv::symbol_text;

constexpr int kSwitchOffForPass = 1;
constexpr int kCellMargin = 10;
constexpr int kWideEnough = 100;
constexpr double kPaletteHundredths = 1800.0;
}  // namespace

bool Symbol_Text_Is_Query(int n) { return yv::symbolText(n).starts_with("??"); }

void Symbol_Text_Extent(int n, int mode, double& width, double& height, double& x, double& y,
                        double& z) {
  width = height = 0.0;
  double h = 0, r = 1, s = 0, t = 0, c = 1, d = 0;
  Symbol_Params(n, h, r, s, t, c, d);
  int font = 0, j = 0, flag1 = 0, flag2 = 0;
  Decode_Symbol_Code(n, font, j, flag1, flag2);
  Get_Symbol_Position(n, x, y, z);
  std::string name;
  Symbol_File_Name(font, name);
  // A name of blanks only counts as no file, so nothing is loaded here.
  if (name.find_first_not_of(' ') != std::string::npos) {
    int status = 0, number = 0;
    Load_Symbol_File(name, mode, status, number);
  }
  // Has to come before Text_Extent, which is handed only the text and its length.
  Set_Text_Params(font, flag1, flag2, j, c, d, h, r, s, t);
  const std::string text = yv::symbolText(n);
  // An empty text keeps the zero width and height, but the position and the current settings are
  // already symbol n's.
  if (text.empty()) return;
  Text_Extent(text, static_cast<int>(text.size()), width, height);
}

void Check_Text_Settings() {
  int flag1 = 0, flag2 = 0, j = 0;
  double xs = 0, ys = 0, h = 0, r = 0, slant = 0, spacing = 0;
  Get_Text_Settings(flag1, flag2, j, xs, ys, h, r, slant, spacing);
  // Spacing is judged by its size alone: -0.3 switches off as 0.3 does, while exactly 0.201 does
  // not.
  if (h < 0.0 || r < 0.0 || std::fabs(spacing) > kTrueTypeSpacingLimit)
    TrueType_Display_Switch(kSwitchOffForPass);
}

void Compute_Symbol_Palette_Scale() {
  // One word packs two counts: 24342 = 95 * 256 + 22 means 95 characters on 22 rows.
  const int rows = Symbol_File_Image.layout % 256;
  int characters = Symbol_File_Image.layout / 256;
  if (characters == 0) characters = kSymbols;
  const int cell = std::max(rows - 1, 1) * 100;
  // Starting from the cell height (2100 for 22 rows) keeps the share at 1.0 or below, also when no
  // symbol is defined.
  int narrowest = cell;
  for (int i = 1; i <= kSymbols; ++i)
    if (Symbol_File_Image.metrics[i - 1] != 0) narrowest = std::min(narrowest, Char_Width_Units(i));
  narrowest = std::max(narrowest, 1);
  Symbol_Palette.narrowestShare = static_cast<double>(narrowest) / cell;
  double scale = kPaletteHundredths / narrowest;
  if (characters >= kNarrowPaletteFirst && characters <= kNarrowPaletteLast)
    scale = kNarrowPaletteScale;
  if (characters == kSymbols) {
    // Each wide symbol must fit its palette cell: its advance across, the
    // cell height of the font up.
    const yv::symbol_panel::Cell c = yv::symbol_panel::lastCell();
    // Negative means no candidate yet. The smallest candidate wins, so that the most demanding
    // symbol still fits; without a symbol wider than 100 units the scale becomes 1.0.
    double best = -1.0;
    for (int i = 1; i <= kSymbols; ++i) {
      if (Symbol_File_Image.metrics[i - 1] == 0) continue;
      const int w = Char_Width_Units(i);
      if (w <= kWideEnough) continue;
      const double candidate =
          std::min((c.width - kCellMargin) * 100.0 / w, (c.height - kCellMargin) * 100.0 / cell);
      if (candidate >= 0.0 && (best < 0.0 || candidate < best)) best = candidate;
    }
    scale = best < 0.0 ? 1.0 : best;
  }
  Text_Settings.paletteScale = scale;
}
