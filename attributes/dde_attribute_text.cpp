#include "attributes/dde_attribute_text.h"

#include "attributes/nga.h"
#include "base/fixed_text.h"

std::string ddeAttributeText(int kind, int number, int attribute) {
  std::string text;
  int length = 0;
  // Get_NGA gives nothing for a hidden or deleted entity.
  Get_NGA(kind, number, attribute, text, length);
  if (length <= 0) return {};
  return yv::usedText(text.substr(0, static_cast<std::size_t>(length)));
}
