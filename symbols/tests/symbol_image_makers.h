#pragma once
// Symbol-file images with dead words for the compaction cases: symbol 1 (A)
// of 3 words, symbol 2 (B) first of 2 words and redefined with 4 later on,
// symbol 3 (C) deleted after its 2 words were stored.
#include "symbols/symbol_file_format.h"

namespace yv::test {

// Stores a definition of `strokes` stroke words and its end word at the
// next free words, as the editor does, and points the symbol at it.
inline void storeStrokes(Symbol_File_Image_Record& im, int symbol, int strokes, int base) {
  const int first = im.count;
  for (int k = 0; k < strokes; ++k) im.definitions[first - 1 + k] = yv::packHalves(base + k, 7);
  im.definitions[first - 1 + strokes] = 0;
  im.count += strokes + 1;
  im.definitions[symbol - 1] = yv::packHalves(first, first + strokes);
  im.metrics[symbol - 1] = yv::packHalves(10, 20 + symbol);
}

inline void fillImageWithGaps(Symbol_File_Image_Record& im) {
  im = Symbol_File_Image_Record{};
  im.header1 = 0x4D59;
  storeStrokes(im, 1, 2, 100);
  yv::setSymbolLabel(im, 1, "ALPHA");
  storeStrokes(im, 2, 1, 200);
  storeStrokes(im, 3, 1, 300);
  storeStrokes(im, 2, 3, 400);  // redefined longer: its first words are dead
  im.definitions[2] = 0;        // C deleted: its words are dead
  im.metrics[2] = 0;
  im.sizes[1] = 1.5F;
}

}  // namespace yv::test
