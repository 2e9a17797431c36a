/*
 * Lays out the pick panel for the symbol file in memory and reloads that file by name. The layout
 * takes the symbol count from the loaded image, chooses a grid for it and writes grid, cell size
 * and names into the shared option panel and menu items. The reload does not touch the panel, so
 * Layout_Symbol_Panel has to run after it for the panel to follow the new image.
 */
#include "graphics/symbol_panel_layout.h"

#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/utilities.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kNameChars = 8;
constexpr int kMostNamed = 95;  // files with more symbols show no names
constexpr int kSymbolsPerFont = 256;
constexpr int kNoSymbolFileMessage = 113;

struct Grid {
  int columns, rows, width, height;
};

yv::symbol_panel::Cell g_cell;
YV_ENGINE_RESET_HOOK([] { g_cell = {}; });

// The grid for n symbols: few large cells for small files, many small ones
// for large files.
Grid gridFor(int n) {
  if (n >= 96) return {12, n / 12, 34, 34};
  if (n >= 64) return {8, n > 88 ? 12 : n / 8, 56, 78};
  if (n >= 32) return {8, n / 8, 60, 84};
  if (n >= 16) return {4, n / 4, 84, 80};
  if (n >= 8) return {4, n / 4, 106, 108};
  // Below eight symbols the rows are never fewer than the columns: 6 gives 3 rows of 2, and 3
  // gives one row of 3, swapped to 3 rows of 1. The minimum of one row keeps n / rows from
  // dividing by zero.
  int rows = std::max(n / 2, 1);
  int columns = n / rows;
  if (rows < columns) std::swap(rows, columns);
  return {columns, rows, 144, 140};
}

}  // namespace

void Layout_Symbol_Panel() {
  const Symbol_File_Image_Record& image = Symbol_File_Image;
  const int n = std::clamp(image.layout / kSymbolsPerFont, 0, yv::symfile::kSymbols);
  OptionPanelState& panel = Option_Panel_State;
  // With 15 symbols a panel already at 5 by 3 is left alone, its names and the last cell size
  // included.
  if (n == 15 && panel.columns == 5 && panel.rows == 3) return;
  std::string names;
  bool named = false;
  if (n <= kMostNamed) {
    for (int i = 0; i < n; ++i) {
      // A name is two packed words of four characters, the second word stored kSymbols entries
      // after the first.
      const int words[2] = {image.labels[i], image.labels[yv::symfile::kSymbols + i]};
      if (words[0] != 0 || words[1] != 0) named = true;
      std::string name;
      Words_To_Chars4(2, words, name);
      name.resize(kNameChars, ' ');
      names += name;
    }
  }
  const Grid g = gridFor(n);
  panel.columns = g.columns;
  panel.rows = g.rows;
  panel.itemWidth = kNameChars;
  panel.cellWidth = g.width;
  panel.cellHeight = g.height;
  g_cell = {g.width, g.height};
  // Without names the cells show the symbols alone.
  yv::screenMenuItems() = named ? names : std::string(names.size(), ' ');
}

yv::symbol_panel::Cell yv::symbol_panel::lastCell() { return g_cell; }

void Reload_Symbol_File(int& status) {
  // The current font names the current symbol file.
  std::string name;
  // A font number of 0 or less leaves the name empty and so ends like a blank name, before the
  // text style is applied.
  if (Text_Settings.fontNumber > 0) Symbol_File_Name(Text_Settings.fontNumber, name);
  if (name.find_first_not_of(' ') == std::string::npos) {
    Prompt_Message(kNoSymbolFileMessage);
    status = 1;
    return;
  }
  status = 0;
  Apply_Text_Style();
  int number = 0;
  Load_Symbol_File(name, 0, status, number);
}
