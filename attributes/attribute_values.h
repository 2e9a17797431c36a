#pragma once
// Non-graphic attributes of entities.
#include <string>

// Sets attribute `code` of entity n of the given kind to the text (1 to 15
// characters that are all digits are stored as a number).
void Put_NGA(int code, int n, int kind, const std::string& text, int& status);

namespace yv {
// The last text given to attribute `code` of entity n of the kind, or "".
std::string attributeText(int code, int n, int kind);
}  // namespace yv
