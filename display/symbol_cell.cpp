// The enlarged cell of a symbol: grid, metrics marks, label and strokes.
#include "display/symbol_cell.h"

#include <algorithm>

#include "display/stroke_definition.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {
constexpr int kSolidStrokes = 0;
}

void Draw_Symbol_Cell(int symbol, int rows, int cell) {
  if (symbol < 1 || symbol > yv::symfile::kSymbols) return;
  const Symbol_File_Image_Record& image = Symbol_File_Image;
  const int k = symbol - 1;
  // labels holds two blocks of kSymbols entries, so symbol 5 takes labels[4] and labels[4 +
  // kSymbols].
  const int label[2] = {image.labels[k], image.labels[k + yv::symfile::kSymbols]};
  Draw_Character_Marks(image.metrics[k], image.offsets[k], rows, cell, label, 0);
  // The count is held between 0 and the array's size, so a damaged count cannot send the stroke
  // walk past the definition words.
  const int held = std::clamp(image.count, 0, yv::symfile::kDefinitionWords);
  Draw_Stroke_Definition(image.definitions, held, symbol, cell, cell + Text_Settings.windowMargin,
                         cell, kSolidStrokes);
}
