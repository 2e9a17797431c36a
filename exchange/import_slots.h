#pragma once
// The text slots as the import's conversion side reads and writes them.
#include <string>

namespace yv::import_slots {
// Text slot n, trailing blanks dropped.
std::string slotText(int n);
// Text slot n set to the text (the slot pads it; length set).
void setSlotText(int n, const std::string& text);
}  // namespace yv::import_slots
