#include "attributes/dde_attribute_text.h"

#include "attributes/attribute_values.h"
#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/visibility.h"

namespace {
// The presence code that admits every kind of symbol and text.
constexpr int kAnySymbol = 75;
}  // namespace

std::string ddeAttributeText(int kind, int number, int attribute) {
  if (Is_Entity_Hidden(kind == yv::kSymbolClass ? kAnySymbol : kind, number) != 0) return {};
  return yv::usedText(yv::attributeText(attribute, number, kind));
}
