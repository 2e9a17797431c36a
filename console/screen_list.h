#pragma once
// The option texts of the paged screen lists: 36 slots of 8 characters
// (numbered from 1 at index 0), one message text of 72 characters filling 9
// consecutive slots (a page).
#include <array>
#include <string>

namespace yv::screen_list {
inline constexpr int kSlots = 36, kSlotsPerPage = 9, kSlotChars = 8;
}  // namespace yv::screen_list

namespace yv {
std::array<std::string, screen_list::kSlots>& optionTexts();
}  // namespace yv
