// A line of the bill of materials made from one entity's attributes.
#include <cstdlib>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "commands/bill_of_materials.h"
#include "database/utilities.h"

// Key columns have negative codes, so the attribute is looked up by magnitude: -12 and 12 both
// fetch 12. A column whose attribute is absent stays blank, and tokens are replaced before the cut
// to width.
void Bom_Entity_Line(int cls, int n, const std::vector<Bom_Column>& columns, std::string& line) {
  line.assign(yv::bom::kLineChars, ' ');
  for (const Bom_Column& c : columns) {
    std::string text;
    int length = 0;
    Get_NGA(cls, n, std::abs(c.code), text, length);
    if (length <= 0) continue;
    text.resize(static_cast<std::size_t>(length));
    Bom_Measure_Token(cls, n, text);
    Copy_Chars_Padded(line, c.start, c.start + c.width - 1, text, 1, static_cast<int>(text.size()));
  }
}
