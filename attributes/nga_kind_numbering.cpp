// Define Entity Number as NGA over a whole kind: every shown entity takes
// its own number as the value of the attribute.
#include <string>

#include "attributes/attach_steps.h"
#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/visibility.h"

namespace {
// The presence test of symbols of every sub-kind.
constexpr int kAnySymbolCode = 75;
}  // namespace

namespace yv::attach {

void numberWholeKind(int kind, int attr) {
  int first = 0, last = 0;
  Kind_Number_Range(kind, first, last);
  const int code = kind == kSymbolClass ? kAnySymbolCode : kind;
  Journal_Step(0);
  for (int n = first; n <= last; ++n) {
    if (Is_Entity_Hidden(code, n) != 0) continue;
    const std::string number = std::to_string(n);
    Put_NGA(kind, n, attr, number, static_cast<int>(number.size()));
  }
}

}  // namespace yv::attach
