#pragma once
// Selected texts put into reading order: the order in which a page of texts
// is read, top line first and, within a line, from the left. Shared by the
// text file writer, the paragraph reflow and the symbol commands.
#include <vector>

#include "database/word_record.h"

namespace yv::text_lines {
inline constexpr int kSelectPrompt = 806;  // also the selection's owner code
inline constexpr int kSymbolFilter = 25;   // symbols alone
inline constexpr int kColumns = 99;        // column keys 0..99
inline constexpr int kBandWeight = 100;    // key = band x 100 + column
inline constexpr int kExtraBands = 10;     // bands = count + 10
}  // namespace yv::text_lines

// One row of the reading order: its sort key and the symbol number.
struct Text_Line_Row {
  double key = 0.0;
  int symbol = 0;
};

// The last order that Collect_Text_Lines made, read back by its callers.
struct Text_Line_Order_Record {
  std::vector<Text_Line_Row> rows;
};
extern Text_Line_Order_Record Text_Line_Order;

// The reading-order key of an insertion point (x, y) among points whose
// extents are given, with `bands` horizontal bands: the higher band first,
// within a band the leftmost first, so that a descending sort reads them.
double Text_Line_Key(double x, double y, const yv::Extents_Block& extents, int bands);

// The user selects texts; count is how many were selected (0 when none or
// cancelled), Text_Line_Order holds them in reading order and extents the
// extents of their insertion points. The selection's highlight ends.
void Collect_Text_Lines(int& count, yv::Extents_Block& extents);
