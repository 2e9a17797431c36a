// A line of the bill of materials made from one entity's attributes.
#include <cstdlib>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "commands/bill_of_materials.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/utilities.h"

namespace yv::bom {

std::vector<Entity_Attribute> entityAttributes(int cls, int n) {
  std::vector<Entity_Attribute> out;
  // A damaged chain that runs in a circle ends after as many records as a
  // sound chain can hold.
  const int longest = longestSoundChain();
  int record = Nga_Head_Record(cls, n);
  for (int steps = 0; record != 0 && steps < longest; ++steps) {
    int code = 0, value = 0, next = 0;
    Get_Nga_Record(record, code, value, next);
    if (next == 0) break;  // the terminating record carries no attribute
    std::string text = recordValueText(code, value);
    if (!text.empty())
      out.push_back({code >= nga::kNumericCode ? code - nga::kNumericCode : code, std::move(text)});
    record = next;
  }
  return out;
}

}  // namespace yv::bom

void Bom_Entity_Line(int cls, int n, const std::vector<Bom_Column>& columns, std::string& line) {
  line.assign(yv::bom::kLineChars, ' ');
  for (yv::bom::Entity_Attribute& a : yv::bom::entityAttributes(cls, n)) {
    Bom_Measure_Token(cls, n, a.text);
    for (const Bom_Column& c : columns) {
      if (std::abs(c.code) != a.code) continue;
      Copy_Chars_Padded(line, c.start, c.start + c.width - 1, a.text, 1,
                        static_cast<int>(a.text.size()));
    }
  }
}
