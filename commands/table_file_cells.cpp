#include <string_view>

#include "commands/table_file_drawing.h"
#include "console/pen_settings.h"
#include "console/text_buffers.h"
#include "symbols/symbol_strings.h"

namespace {

// A cell of only this stays empty: it marks an empty cell in a file that
// would otherwise read as a blank row.
constexpr std::string_view kEmptyCell = "//";

}  // namespace

void Add_Table_Row_Texts(const Table_Axes& axes, const Table_File_Layout& layout,
                         std::string_view line, double bt, double unit) {
  double a = axes.a0;
  for (int i = 0; i < layout.columns; ++i) {
    const double end = a + layout.widths[i] * unit;
    const std::string_view text = Table_Cell_Text(Table_Cell(line, layout, i));
    if (!text.empty() && text != kEmptyCell) {
      double at = 0;
      int justification = 0;
      Table_Cell_Place(layout.codes[i], a, end, unit, at, justification);
      Set_Text_Justification(justification);
      double x = 0, y = 0;
      Table_Point(axes, at, bt, x, y);
      Text_Buffers.text.set(text);
      int n = 0;
      // A negative length: the text takes the settings made for the table,
      // not those for new texts.
      Add_Symbol_String(n, -static_cast<int>(text.size()), x, y, 0.0);
    }
    a = end;
  }
}
