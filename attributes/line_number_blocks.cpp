// Line-number blocks: reference symbols of a LINE_NUM drawing whose entry
// names a range of 50 circuit lines ("1_50" ... "1451_1500"). Each block's
// insertion point is on its last line; the lines above it are 10 units
// apart. A symbol from 4 units below to 5 units above a line is on it.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "attributes/schematic.h"
#include "attributes/symbol_text.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/symbol_record.h"
#include "symbols/symbol_instances.h"

namespace {

constexpr int kReferenceFilter = 25;
constexpr int kNoBlocksMessage = 3712, kTooManyBlocksMessage = 4440;
constexpr int kLinesPerBlock = 50, kBlocks = 30;
constexpr int kLineSpacing = 10, kLineBelow = 4;
constexpr const char* kBlockDrawing = "LINE_NUM";

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// The last line number of a block's entry name, 0 for any other name.
int lastLineOf(const std::string& entry) {
  for (int k = 1; k <= kBlocks; ++k) {
    const int last = k * kLinesPerBlock;
    if (entry == std::to_string(last - kLinesPerBlock + 1) + "_" + std::to_string(last))
      return last;
  }
  return 0;
}

// The block's last line when symbol n is a line-number block, else 0.
int blockLastLine(int n) {
  std::string text;
  Symbol_Text(n, text, 0);
  std::string drawing, entry;
  int status = 0;
  Split_Reference_Text(yv::trimmedRight(text), drawing, entry, status);
  if (status != 0) return 0;
  std::string folder;
  int folderLength = 0;
  Split_Path_Name(drawing, folder, folderLength);
  const std::string name = yv::usedText(drawing);
  const std::size_t start = name.find_first_not_of(' ');
  if (start == std::string::npos || name.compare(start, 8, kBlockDrawing) != 0) return 0;
  return lastLineOf(yv::usedText(entry));
}

bool byColumns(const Line_Number_Row& a, const Line_Number_Row& b) {
  return std::tie(a.x, a.y, a.number) < std::tie(b.x, b.y, b.number);
}

}  // namespace

void Scan_Line_Numbers(int& status) {
  Line_Number_Table_Record found;
  int extra = 0;
  Set_Highlight_Suppressed(1);
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    if (Entity_Passes_Filter(kReferenceFilter, n) != 0) continue;
    const int last = blockLastLine(n);
    if (last == 0) continue;
    if (found.count == yv::schematic::kLineBlockCapacity) {
      ++extra;
      continue;
    }
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    found.rows[static_cast<std::size_t>(found.count++)] = {
        rounded(r.dbl(yv::symbol::kPosition)), rounded(r.dbl(yv::symbol::kPosition + 2)), last};
  }
  Set_Highlight_Suppressed(0);
  if (extra > 0) {
    // More blocks than the table holds: numbers taken from part of them
    // would be wrong, so none are used.
    Show_Message_Lines(1, kTooManyBlocksMessage, 0);
    Line_Number_Table = Line_Number_Table_Record{};
    status = 1;
    return;
  }
  if (found.count == 0) {
    Show_Message_Lines(1, kNoBlocksMessage, 0);
    Line_Number_Table = found;
    status = 1;
    return;
  }
  std::sort(found.rows.begin(), found.rows.begin() + found.count, byColumns);
  Line_Number_Table = found;
  status = 0;
}

void Symbol_Line_Number(int n, int& lineNumber) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  const int x = rounded(r.dbl(yv::symbol::kPosition));
  const int y = rounded(r.dbl(yv::symbol::kPosition + 2));
  const Line_Number_Table_Record& t = Line_Number_Table;
  const Line_Number_Row* block = nullptr;
  for (int i = 0; i < t.count && t.rows[static_cast<std::size_t>(i)].x < x; ++i)
    block = &t.rows[static_cast<std::size_t>(i)];
  if (block == nullptr) {
    lineNumber = 0;
    return;
  }
  // Whole lines downward, rounded down also below the block's last line:
  // a column of blocks is measured from its top block, and its lower lines
  // lie below that block's insertion point.
  const int above = y - block->y + kLineBelow;
  const int steps =
      above >= 0 ? above / kLineSpacing : -((kLineSpacing - 1 - above) / kLineSpacing);
  lineNumber = block->number - steps;
}
