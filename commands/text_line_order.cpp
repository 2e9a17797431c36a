#include "commands/text_line_order.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "geometry/record_sort.h"
#include "symbols/symbol_classes.h"

YV_ENGINE_RECORD(Text_Line_Order_Record, Text_Line_Order);

namespace {

namespace tl = yv::text_lines;
constexpr int kPlainSymbol = 1;
constexpr int kRowLength = 2, kKeyField = 1, kDescending = -1;

// A text of the drawing (not a free record, nor a reference symbol, bitmap
// or special code), loaded.
bool isText(int n) {
  return Symbol_Kind(n) == kPlainSymbol && Current.symbol.rec.w[yv::symbol::kCode] != 0;
}

void extend(yv::Extents_Block& e, double x, double y, double z) {
  e.v[0] = std::max(e.v[0], x);
  e.v[1] = std::min(e.v[1], x);
  e.v[2] = std::max(e.v[2], y);
  e.v[3] = std::min(e.v[3], y);
  e.v[4] = std::max(e.v[4], z);
  e.v[5] = std::min(e.v[5], z);
}

}  // namespace

double Text_Line_Key(double x, double y, const yv::Extents_Block& e, int bands) {
  const double width = e.v[0] - e.v[1], height = e.v[2] - e.v[3];
  // One column only: every text is in the leftmost one.
  const long column =
      width == 0.0 ? tl::kColumns : tl::kColumns - std::lround(tl::kColumns * (x - e.v[1]) / width);
  const long band = height == 0.0 ? 0 : std::lround(bands * (y - e.v[3]) / height);
  return static_cast<double>(tl::kBandWeight * band + column);
}

void Collect_Text_Lines(int& count, yv::Extents_Block& extents) {
  count = 0;
  Text_Line_Order.rows.clear();
  extents = yv::Extents_Block{
      {yv::kEmptyMax, yv::kEmptyMin, yv::kEmptyMax, yv::kEmptyMin, yv::kEmptyMax, yv::kEmptyMin}};
  int active = 0, status = 0;
  Window_Message(tl::kSelectPrompt);
  Begin_Selection(active, status, 0, tl::kSymbolFilter, tl::kSelectPrompt);
  if (status != 1) {
    End_Highlight(active);
    return;
  }
  // The selected texts are kept in a list of their own, so that the work
  // marks the selection keeps for points stay as they are.
  struct Placed {
    int symbol;
    double x, y;
  };
  std::vector<Placed> selected;
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = 1; n <= highest; ++n) {
    if (!isText(n)) continue;
    // The selection has highlighted (marked) what it took, which the
    // filter's own test of hidden entities counts as hidden: texts on a
    // hidden layer or in a hidden style are left out here instead.
    const Symbol_Record& r = Current.symbol.rec;
    if (Style_Layer_Hidden(r.w[yv::symbol::kStyle], r.w[yv::symbol::kLayer]) != 0) continue;
    if (yv::shownEntityPassesFilter(tl::kSymbolFilter, n) != 0) continue;
    Load_Symbol(n);
    const double x = r.dbl(yv::symbol::kPosition), y = r.dbl(yv::symbol::kPosition + 2);
    extend(extents, x, y, r.dbl(yv::symbol::kPosition + 4));
    selected.push_back({n, x, y});
  }
  count = static_cast<int>(selected.size());
  if (count > 0) {
    const int bands = count + tl::kExtraBands;
    std::vector<double> table;
    table.reserve(2 * selected.size());
    for (const Placed& p : selected) {
      table.push_back(Text_Line_Key(p.x, p.y, extents, bands));
      table.push_back(p.symbol);
    }
    if (count >= 2) Sort_Real_Rows(table.data(), count, kRowLength, kKeyField, 0, kDescending);
    for (int i = 0; i < count; ++i)
      Text_Line_Order.rows.push_back({table[2 * i], static_cast<int>(table[2 * i + 1])});
  }
  End_Highlight(active);
}
