#pragma once
// The entries an entity gives to NGA.TXT, in the listing's order: by
// attribute number, records of one number in chain order; emptied texts
// are left out.
#include <string>
#include <vector>

namespace yv::nga_report {
inline constexpr const char* kFileName = "NGA.TXT";
// Kind, number, the 32-character name, then the value's characters one by
// one: 58 on the first record, up to three records of 72 after it.
inline constexpr const char* kLayout = "('*',i3,i9,1x,a,'=',58a1,3(/,72a1))";
inline constexpr int kMostValueChars = 256;

struct Entry {
  int attribute = 0;
  std::string value;  // 1 to 256 characters
};
// The chain is walked once; its records are put in order by a stable sort.
std::vector<Entry> entityEntries(int kind, int number);
}  // namespace yv::nga_report
