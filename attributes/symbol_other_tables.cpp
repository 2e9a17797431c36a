// The held-drawings table and the bitmap table of Inquire > Symbol >
// Tabulate.
#include <algorithm>
#include <cstring>
#include <string>

#include "attributes/report_lines.h"
#include "attributes/session_flags.h"
#include "attributes/symbol_report_names.h"
#include "attributes/symbol_text.h"
#include "attributes/symbol_usage_table.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/held_drawings.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "links/pictures.h"
#include "symbols/symbol_classes.h"

namespace yv::symbol_tables {

namespace {
constexpr int kBitmapFilter = 45;
// Four characters are packed in each key word.
constexpr std::size_t kKeyChars = 4 * yv::held::kKeyWords;

// The first 240 characters of held drawing e's key, as its entry packs them.
std::string heldKey(int e) {
  Held_Drawing_Entry entry{};
  Get_Store_Record(Held_Drawings.list, e, entry.w);
  std::string key(kKeyChars, ' ');
  std::memcpy(key.data(), entry.w, kKeyChars);
  // Zero bytes in the packed key become blanks, so the line keeps its full width and holds no
  // terminators.
  std::replace(key.begin(), key.end(), '\0', ' ');
  return key;
}
}  // namespace

void heldDrawingsTable(Output& out) {
  // The held drawings are those the last redraw without TrueType faces drew.
  const bool switched = Session_Flags.trueTypeDisplay != 0;
  // The flag is off only for the redraw and is restored at once. The list is then read before the
  // closing redraw brings the TrueType faces back, since that redraw may change what is held. With
  // the display already off, neither redraw is done.
  if (switched) {
    Session_Flags.trueTypeDisplay = 0;
    Redraw_Picture();
    Session_Flags.trueTypeDisplay = 1;
  }
  // Without a list the table is simply empty. A failed output line ends the loop, but the closing
  // redraw still follows.
  if (Held_Drawings.list != nullptr)
    for (int e = 1; e <= Held_Drawings.count && !out.failed; ++e)
      out.line("(a)", {heldKey(e)}, Record::Indented);
  if (switched) Redraw_Picture();
}

void bitmapTable(Output& out) {
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  // Record numbers start at 1, even if the range given begins lower.
  for (int n = std::max(first, 1); n <= last && !out.failed; ++n) {
    // A nonzero answer from the filter means the symbol is left out.
    if (Entity_Passes_Filter(kBitmapFilter, n) != 0) continue;
    Load_Symbol(n);
    const int code = Current.symbol.rec.w[yv::symbol::kCode];
    if (code == 0 || !Is_Bitmap_Code(code)) continue;
    std::string name;
    Symbol_Text(n, name, 0);
    out.line("(a)", {yv::symbol_report::shortened(name)}, Record::Indented);
    // Checked again between the two lines of an entry, so that no picture is loaded once output
    // has failed.
    if (out.failed) return;
    int width = 0, height = 0, status = 0;
    // Loaded by the full name without its trailing blanks; the shortened form is for the printed
    // line only.
    std::string fileName(yv::trimmedRight(name));
    Load_Bitmap_File(fileName, width, height, status);
    out.line("(1x,a,2i9)", {"IMAGE SIZE = ", width, height}, Record::Plain, false);
  }
}

}  // namespace yv::symbol_tables
