#pragma once
// The distinct values of one attribute over the sub-drawings of the current
// composed drawing, sorted into a text file.
#include <string>

namespace yv::value_list {
// The list keeps at most this many values, repeats included.
inline constexpr int kMostEntries = 100;
inline constexpr int kEntryChars = 80;
// Messages.
inline constexpr int kSubDrawingsMessage = 354, kNothingToList = 142, kNotEmpty = 123,
                     kContinueQuestion = 824, kListCut = 4270;
}  // namespace yv::value_list

// Set while a collection holds the database: the sub-drawings pass through
// it one by one.
struct Attribute_Collection_Record {
  int active = 0;
};
extern Attribute_Collection_Record Attribute_Collection;

// kindMask: bit 0 points, 1 lines, 2 circles, 3 curves, 4 planes, 5 symbols
// and texts, 6 dimensions. result 1 when a list was written, else 0. The
// database is empty afterwards; the composition stays.
void Collect_Attribute_Values(int& kindMask, int& attribute, std::string& outputName, int& unused1,
                              int& unused2, int& result);

namespace yv::value_list {
// The sorting form of a value: an 80-character field with the characters
// before its first digit at the start and the rest right-aligned at the end.
std::string sortingEntry(const std::string& value);
// The line written for an entry: a blank, its characters up to the first
// blank and those after its last blank.
std::string entryLine(const std::string& entry);
}  // namespace yv::value_list
