#include "kirn/name_chooser.h"

#include "console/option_lists.h"

namespace {
// "Choose a program to run" as the list's title.
constexpr int kChooserTitle = 4140;
// The key a chooser that has not answered yet holds.
constexpr int kNoKeyYet = -999;
}  // namespace

void Kirn_Choose_Name(int& choice, std::span<const std::string> table, int count, int layout,
                      int& key) {
  key = kNoKeyYet;
  Choose_Name_From_List(choice, table, count, layout, key, kChooserTitle);
}
