#pragma once
// Steps the runs of the symbol editor share: a click on a symbol's cell of
// the live palette, what the editor's run leaves around it, and the words
// of a symbol as the symbol file on disk holds them.
#include <memory>
#include <string>

#include "base/host_path.h"
#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "gui/drawing_test_input.h"
#include "symbols/symbol_editor_surroundings.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_files.h"

namespace frametest {

// A click with the button on the cell of character c in the palette shown.
inline void clickPaletteCell(const Screen_Panel& p, char c, int button) {
  int row = 0, column = 0;
  Cell_Position(p, c - 32, row, column);
  yv::test::clickInDrawingWindow(p.x + column * p.cellWidth + p.cellWidth / 2,
                                 p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2,
                                 button);
}

// The output area, pick mode, device pen and the user's pen as they stand.
inline std::string surroundings() {
  const yv::symbol_editor::Surroundings s = yv::symbol_editor::currentSurroundings();
  return std::to_string(s.area) + " " + std::to_string(s.pickMode) + " " +
         std::to_string(s.drawingMode) + " " + std::to_string(s.dashStyle) + " " +
         std::to_string(s.lineWidth) + " " + std::to_string(s.penStyle) + " " +
         std::to_string(s.currentPen) + " " + std::to_string(s.lineType);
}

// "low,high;" for each stroke word of the symbol (1 to 96) in the image.
inline std::string symbolWords(const Symbol_File_Image_Record& image, int symbol) {
  std::string words;
  const int first = yv::lowHalf(image.definitions[symbol - 1]);
  if (first <= yv::symfile::kSymbols) return words;
  for (int n = first; n <= image.count && image.definitions[n - 1] != 0; ++n)
    words += std::to_string(yv::lowHalf(image.definitions[n - 1])) + "," +
             std::to_string(yv::highHalf(image.definitions[n - 1])) + ";";
  return words;
}

// The symbol's words as the file last opened holds them on disk; "unread"
// when it cannot be read.
inline std::string savedSymbolWords(int symbol) {
  const std::string path(yv::trimmedRight(Symbol_File_Names.lastOpened.view()));
  auto image = std::make_unique<Symbol_File_Image_Record>();
  if (yv::readSymbolFileInto(yv::hostFileName(path), path, *image) != 0) return "unread";
  return symbolWords(*image, symbol);
}

}  // namespace frametest
