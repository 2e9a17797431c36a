#include "commands/three_item_dialog.h"

#include <string>

#include "console/option_lists.h"

namespace yv {

int showThreeItemDialog(int title, const int (&kinds)[3], const int (&labels)[3],
                        double (&values)[3]) {
  std::string codes[3] = {"+-", "+-", "+-"};
  const double ranges[6] = {};
  int result = 0;
  Option_Dialog(title, 3, kinds, labels, values, codes, 1, ranges, result);
  return result;
}

}  // namespace yv
