/*
 * Finds symbols that repeat another exactly and removes them over the whole drawing. Both
 * functions work through the one symbol loaded in Current, so a key is copied out before the next
 * Load_Symbol replaces it. The removal walks the numbers upwards and asks the search about one
 * symbol at a time.
 */
#include "symbols/duplicate_symbols.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/small_services.h"
#include "symbols/symbol_classes.h"

namespace {
namespace sym = yv::symbol;

constexpr int kFirstCodeWord = 2, kLastCodeWord = 7;
constexpr int kFirstReal = 8, kReals = 16;

// What two symbols must share to be duplicates.
struct Symbol_Key {
  int layer = 0;
  std::array<int, kLastCodeWord - kFirstCodeWord + 1> words{};
  std::array<double, kReals> reals{};
  std::string text;

  // Exact, without tolerance: 0.0 equals -0.0, and a NaN among the reals keeps a symbol from
  // matching.
  bool operator==(const Symbol_Key&) const = default;
};

// The key of the loaded symbol; reals compare as numbers.
Symbol_Key loadedKey(int n) {
  Symbol_Key k;
  const Symbol_Record& r = Current.symbol.rec;
  k.layer = r.w[sym::kLayer];
  for (int w = kFirstCodeWord; w <= kLastCodeWord; ++w) k.words[w - kFirstCodeWord] = r.w[w];
  // A real takes two words: i = 0 starts at word 8, i = 15 at word 38.
  for (int i = 0; i < kReals; ++i) k.reals[i] = r.dbl(kFirstReal + 2 * i);
  k.text = yv::symbolText(n);
  return k;
}

}  // namespace

void Find_Duplicate_Symbol(int n, int& found) {
  found = 0;
  Load_Symbol(n);
  const Symbol_Key key = loadedKey(n);
  if (key.text.empty()) return;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  // With first 1 and last 1200 the search starts at 700; the 1 keeps a small drawing from giving a
  // start below 1.
  for (int i = std::max({first, last - yv::duplicates::kSearchWindow, 1}); i <= last; ++i) {
    if (i == n) continue;
    Load_Symbol(i);
    if (Current.symbol.rec.w[sym::kCode] == 0) continue;
    if (loadedKey(i) == key) {
      Load_Symbol(i);
      found = 1;
      return;
    }
  }
  Load_Symbol(n);
}

void Delete_Duplicate_Symbols(int mode) {
  if (get_import_mode() != 0) return;
  int count = 0;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    if (Current.symbol.rec.w[sym::kCode] <= 0) continue;
    int found = 0;
    Find_Duplicate_Symbol(i, found);
    if (found == 0) continue;
    // Of symbols 3 and 9 alike in a drawing of 10, 3 is met first and goes, so 9 stays.
    Symbol_Operation(i, yv::entity_mode::kDeleteJournalled);
    ++count;
  }
  if (mode < yv::duplicates::kQuietFrom && (count > 0 || mode == 1))
    Show_Message_Int(yv::duplicates::kReportMessage, count);
}
