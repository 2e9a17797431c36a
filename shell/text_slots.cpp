/*
 * Holds one table of texts and their lengths for the whole program, written and read by slot
 * number. Storing drops trailing blanks and takes the length from what remains, so text and length
 * agree.
 */
#include "shell/text_slots.h"

#include <algorithm>
#include <array>

#include "base/fixed_text.h"

namespace {
struct Text_Slots {
  std::array<std::string, kTextSlotCount> texts;
  std::array<int, kTextSlotCount> lengths{};
};
Text_Slots slots;

std::size_t slotIndex(int n) {
  return (n >= 1 && n <= kTextSlotCount) ? static_cast<std::size_t>(n - 1) : 0u;
}
}  // namespace

namespace yv {
const std::string& textSlot(int n) { return slots.texts[slotIndex(n)]; }
int textSlotLength(int n) { return slots.lengths[slotIndex(n)]; }
}  // namespace yv

void Set_Text_Slot(int n, const std::string& text, int length) {
  const std::size_t i = slotIndex(n);
  // A negative length counts as 0, and the length never runs past the text: 10 asked of "ABC" uses
  // 3.
  const std::size_t used = std::min(
      {static_cast<std::size_t>(std::max(length, 0)), text.size(), std::size_t{kTextSlotWidth}});
  slots.texts[i] = std::string(yv::trimmedRight(std::string_view(text).substr(0, used)));
  slots.lengths[i] = static_cast<int>(slots.texts[i].size());
}

void Get_Text_Slot(int n, std::string& text, int& length) {
  const std::size_t i = slotIndex(n);
  yv::assignPadded(text, slots.texts[i]);
  length = std::min(slots.lengths[i], static_cast<int>(text.size()));
}
