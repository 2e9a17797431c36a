#pragma once
// The reader of prompt-dialog definition files: the title, the items with
// their types and prompts, and for dialogs with values the defaults, the
// ranges, the texts of the choice and text items and the list codes.
#include <string>
#include <vector>

namespace yv::kirn {

// What a record can hold; a file beyond them is refused as unreadable.
inline constexpr int kMostPromptItems = 99;
inline constexpr int kMostComboItems = 10;
inline constexpr int kMostTextItem = 32;  // text items take the caller's slots 1..32
inline constexpr int kMostTextWidth = 32;
inline constexpr int kPromptLineChars = 72;
inline constexpr int kKeywordChars = 32;
inline constexpr int kDefinitionUnit = 10;

// Statuses of the reader: 0 read, -1000 a file that cannot be read (also
// one beyond the limits), -1000 - k when keyword k (1 title ... 9 combo) is
// not where it belongs.
inline constexpr int kDefinitionUnreadable = -1000;

struct Prompt_Definition {
  std::string title;                 // 72 characters
  std::vector<int> types;            // one per item
  std::vector<std::string> prompts;  // 72 characters each
  bool hasValues = false;            // some item is neither 6 nor -6
  std::vector<double> defaults;      // one per item, when hasValues
  std::vector<double> ranges;        // low, high of item i at 2i, 2i + 1
  int textWidth = 0;                 // NC: the width of the text fields
  // Per item: the two characters of a choice pair (then blanks up to the
  // text width), the initial text of a text item, else two blanks.
  std::vector<std::string> alternatives;
  std::vector<std::string> comboCodes;  // two characters per list item
  int comboItems = 0;
};

// Reads the definition file on the definition unit (or, while that holds
// another file, the next free one), which it closes again; the name is used
// as it stands.
void Read_Prompt_Definition(const std::string& fileName, Prompt_Definition& d, int& status);

}  // namespace yv::kirn
