// Deleting and copying symbols of the symbol file image, and showing the
// one being edited.
#include <algorithm>

#include "console/output_areas.h"
#include "console/typed_input.h"
#include "display/symbol_cell.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_steps.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"

namespace yv::symbol_editor {

namespace {

constexpr int kYes = 1, kNo = 0, kNoPreviousWord = -9999;

Symbol_File_Image_Record& image() { return Symbol_File_Image; }

// The number of the symbol's first stroke word, 0 when it has none or the
// directory points outside the words in use.
int firstWord(int symbol) {
  // The first kSymbols words of definitions are the directory itself, so a stroke word must lie
  // beyond them and within count, here clamped to the array's size.
  const int first = lowHalf(image().definitions[symbol - 1]);
  const int held = std::clamp(image().count, 0, symfile::kDefinitionWords);
  return first > symfile::kSymbols && first <= held ? first : 0;
}

}  // namespace

bool symbolDefined(int symbol) {
  // Metrics alone are enough, so a symbol without strokes still counts as defined.
  return firstWord(symbol) != 0 || image().metrics[symbol - 1] != 0;
}

void deleteSymbol(int symbol) {
  const int k = symbol - 1;
  image().metrics[k] = 0;
  // Each symbol has two label words, the second kSymbols entries after the first.
  image().labels[k] = image().labels[k + symfile::kSymbols] = 0;
  image().sizes[k] = 0.0f;
  image().definitions[k] = 0;
}

bool bufferSymbolWords(int from) {
  // Cleared before the lookup, so a false result leaves an empty buffer rather than the words of
  // an earlier symbol.
  Symbol_Definition_Buffer.words.clear();
  Symbol_Definition_Buffer.previousWord = kNoPreviousWord;
  const int first = firstWord(from);
  if (first == 0) return false;
  const int held = std::clamp(image().count, 0, symfile::kDefinitionWords);
  // The terminating 0 is left out because Store_Symbol_Definition adds its own; the bound on held
  // stops a run that lacks one.
  for (int n = first; n <= held && image().definitions[n - 1] != 0; ++n)
    Symbol_Definition_Buffer.words.push_back(image().definitions[n - 1]);
  return true;
}

bool copySymbol(int from, int to) {
  // Asked before anything is written, so a declined copy leaves the target as it was.
  if (symbolDefined(to) && Ask_Yes_No(kOverwriteQuestion, kNo) != kYes) return false;
  const int f = from - 1, t = to - 1;
  Symbol_File_Image_Record& im = image();
  im.metrics[t] = im.metrics[f];
  im.offsets[t] = im.offsets[f];
  im.labels[t] = im.labels[f];
  im.labels[t + symfile::kSymbols] = im.labels[f + symfile::kSymbols];
  im.sizes[t] = im.sizes[f];
  if (!bufferSymbolWords(from)) {
    // A source without strokes clears the target's directory word, or the target would keep its
    // old strokes under the new metrics.
    im.definitions[t] = 0;
    return true;
  }
  int failed = 0;
  // Takes its words from the shared buffer, which bufferSymbolWords has just filled.
  Store_Symbol_Definition(to, failed);
  return true;
}

void showSymbolCell(int symbol) {
  Select_Output_Area(area::kDrawingArea);
  Clear_Output_Area(area::kDrawingArea);
  Draw_Symbol_Cell(symbol, Symbol_Editor_State.rows, Symbol_Editor_State.cell);
}

}  // namespace yv::symbol_editor
