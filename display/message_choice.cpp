/*
 * Shows a few message texts as a pick list, each cut into the four eight-character words of a list
 * line, and returns the picked position.
 */
#include "display/message_choice.h"

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/option_lists.h"

namespace {
constexpr int kWords = 4, kWordChars = 8;  // each line shows 32 characters
constexpr int kChosenKinds = 2;
}  // namespace

int yv::chooseAmongMessages(int title, std::initializer_list<int> messages) {
  std::vector<std::string> words;
  for (const int m : messages) {
    const std::string line = yv::fixedField(yv::messageUsed(m), kWords * kWordChars);
    for (int w = 0; w < kWords; ++w) words.push_back(line.substr(kWordChars * w, kWordChars));
  }
  const int count = static_cast<int>(messages.size());
  int choice = 0, kind = 0;
  Choose_Name_From_List(choice, words, count, kWords, kind, title);
  // A cancelled pick and a position outside the list both end as 0, so callers test one value.
  if (kind > kChosenKinds || choice < 1 || choice > count) return 0;
  return choice;
}
