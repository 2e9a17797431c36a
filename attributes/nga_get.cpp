// An entity's attribute read back as a fixed text field.
#include <algorithm>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"

void Get_NGA(int kind, int number, int code, std::string& text, int& length) {
  constexpr std::size_t kField = 256;
  std::string value = yv::attributeText(code, number, kind);
  if (value.size() > kField) value.resize(kField);
  length = static_cast<int>(value.size());
  text = value;
  text.resize(kField, ' ');
}
