// The lines of the selected entities entered into the table, class by
// class: lines, curves, circles, symbols, planes.
#include <algorithm>
#include <string>
#include <vector>

#include "commands/bill_of_materials.h"
#include "console/drawing_counts.h"
#include "database/selection.h"
#include "symbols/text_settings.h"

namespace {

// The classes read, in order, with the filter code of each.
struct Class_Filter {
  int cls, filter;
};
constexpr Class_Filter kClasses[] = {{2, 2}, {3, 3}, {4, 4}, {5, 35}, {6, 6}};

}  // namespace

void Collect_Bom_Rows(const std::vector<Bom_Column>& columns, Bom_Table& table) {
  // Measuring a symbol's text takes its settings; the user's come back.
  const Text_Settings_Record kept = Text_Settings;
  std::string line;
  for (const Class_Filter& k : kClasses) {
    int first = 0, last = 0;
    Kind_Number_Range(k.cls, first, last);
    for (int n = std::max(first, 1); n <= last; ++n) {
      if (Entity_Passes_Filter(k.filter, n) != 0) continue;
      Bom_Entity_Line(k.cls, n, columns, line);
      if (line.find_first_not_of(' ') != std::string::npos) Enter_Bom_Line(line, columns, table);
    }
  }
  Text_Settings = kept;
}
