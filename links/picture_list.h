#pragma once
// The pictures an album page lays out and a slide show plays: full picture
// paths, each with the step and sound delays that were current when it was
// added.
#include <array>
#include <string>

namespace yv::picture_list {
inline constexpr int kEntries = 180;
inline constexpr int kNameChars = 256;
}  // namespace yv::picture_list

struct Picture_List_Entry {
  std::string name = std::string(yv::picture_list::kNameChars, ' ');
  int stepDelay = 0;   // hundredths of a second
  int soundDelay = 0;  // hundredths of a second
};

// Entry n (1 to count) is entries[n - 1]; no more than kEntries are taken.
struct Picture_List_Record {
  std::array<Picture_List_Entry, yv::picture_list::kEntries> entries{};
  int count = 0;
};
extern Picture_List_Record Picture_List;
