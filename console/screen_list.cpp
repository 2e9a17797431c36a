// The paged screen lists: item texts taken page by page from consecutive
// messages, then picked in the list panel.
#include "console/screen_list.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "graphics/device_output.h"

namespace {

namespace L = yv::screen_list;

const std::string kBlankSlot(L::kSlotChars, ' ');

// How many pages of 9 slots the items take: item after item (negative start
// message) or each word on pages of its own; never more than the 36 slots.
int pagesOf(int startMessage, int count, int words) {
  if (count < 1 || words < 1) return 0;
  const int pages = startMessage < 0 ? (count * words - 1) / L::kSlotsPerPage + 1
                                     : words * ((count - 1) / L::kSlotsPerPage + 1);
  return std::min(pages, L::kSlots / L::kSlotsPerPage);
}

void fillOptionTexts(int startMessage, int count, int words) {
  auto& slots = yv::optionTexts();
  slots.fill(kBlankSlot);
  const int pages = pagesOf(startMessage, count, words);
  std::string text;
  for (int page = 0; page < pages; ++page) {
    Message_Text(std::abs(startMessage) + page, text);
    text.resize(static_cast<std::size_t>(L::kSlotsPerPage * L::kSlotChars), ' ');
    for (int s = 0; s < L::kSlotsPerPage; ++s)
      slots[static_cast<std::size_t>(page * L::kSlotsPerPage + s)] =
          text.substr(static_cast<std::size_t>(s * L::kSlotChars), L::kSlotChars);
  }
}

// The items given item after item (word w of item i at (i - 1) * words + w)
// turned into the word-after-word order of the list panel.
void Pick_From_Columns(int& choice, int message, int count, int words, int mode, int& kind) {
  const auto& slots = yv::optionTexts();
  std::vector<std::string> list(static_cast<std::size_t>(std::max(count * words, 0)), kBlankSlot);
  for (int i = 1; i <= count; ++i)
    for (int w = 1; w <= words; ++w) {
      const int from = (i - 1) * words + w - 1;
      if (from < L::kSlots)
        list[static_cast<std::size_t>((w - 1) * count + i - 1)] =
            slots[static_cast<std::size_t>(from)];
    }
  List_Panel_Pick(choice, message, list, count, words, mode, kind);
}

}  // namespace

namespace yv {
std::array<std::string, screen_list::kSlots>& optionTexts() {
  static std::array<std::string, screen_list::kSlots> slots;
  return slots;
}
}  // namespace yv

void Screen_List_Pick_Paged(int& choice, int message, int startMessage, int count, int words,
                            int mode, int& kind) {
  Rubber_Band_Off();
  flushg();
  fillOptionTexts(startMessage, count, words);
  if (startMessage < 0) {
    Pick_From_Columns(choice, message, count, words, mode, kind);
    return;
  }
  // Only the slots there are: a caller's count beyond them picks blanks.
  const auto& slots = yv::optionTexts();
  List_Panel_Pick(choice, message, slots, count, words, mode, kind);
}
