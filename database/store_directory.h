#pragma once
// The two directories of a drawing store: 120 sub-drawings ("SUBD") and 120
// drawings ("DRWG"), their names, dates, descriptions and access codes.
#include <string>

namespace yv::store {
inline constexpr int kSubDirectory = 1, kDrawingDirectory = 2;
inline constexpr int kEntryCodeFactor = 10000;
}  // namespace yv::store

struct Store_Directory_State_Record {
  int currentEntry = 0;
  int currentEntryKept = 0;  // not changed inside a reference-symbol expansion
  std::string author = std::string(8, ' ');
  std::string project = std::string(12, ' ');
  std::string writeCode = std::string(4, ' ');
  std::string readCode = std::string(4, ' ');
  std::string listNames[121];
  // The name of the sub-drawing in memory: the entry last read or written.
  std::string drawingName = std::string(32, ' ');
};
extern Store_Directory_State_Record Store_Directory_State;

// first: the chain's first record (0 nothing chosen); mode below 0 drawings,
// else sub-drawings; |mode| 2 or 102 reads, any other value writes.
void Store_Directory(int& first, int mode, std::string& name, int interactive);
void Pick_Store_Entry(int& entry, int directory, int& status, int readFlag, int title);
void Find_Entry_By_Name(int& entry, const std::string& name);
void Get_Entry_Name(int entry, std::string& name, int directory);
void Set_Entry_Name(int entry, const std::string& name, int directory);
void Echo_Entry_Name(const std::string& name);
void List_Store();

namespace yv::store {
void resetDirectoryState();
// The 96-character listing lines of a directory of the open store (the
// heading first), as List_Store shows and writes them.
std::string listingHeading(int directory);
std::string listingLine(int directory, int entry);
}  // namespace yv::store
