// Opening a drawing store at one entry of its sub-drawing directory: the
// replay of a retrieve and the links name drawings by store and number.
#include <string>

#include "base/fixed_text.h"
#include "database/store_directory.h"
#include "database/store_entry_open.h"
#include "database/store_file.h"
#include "database/store_open.h"

using namespace yv::store;

void Select_Store_Entry(int entry, int& status) {
  status = 1;
  if (!storeOpen() || entry < 1 || entry > kEntries) return;
  const int first = linkedRecord(Store_Index.at(kRowFirstRecordSub, entry));
  if (first <= kLastIndexBlock1Record || first >= kHighestRecord) return;
  Set_Store_Record(first);
  Store_File_State.entryCode = kSubDirectory * kEntryCodeFactor + entry;
  Store_Directory_State.currentEntry = entry;
  std::string name(kNameChars, ' ');
  Get_Entry_Name(entry, name, kSubDirectory);
  Store_Directory_State.drawingName = yv::fixedField(yv::trimmedRight(name), kNameChars);
  status = 0;
}

void Open_Store_Entry(const std::string& file, int entry, int& status) {
  status = 1;
  const std::string path(yv::trimmedRight(file));
  if (path.empty()) return;
  if (!storeOpen() || currentStorePath() != path) {
    int st = 0;
    Store_File_State.writeIntent = 0;
    Open_Store(yv::fixedField(path, kPathChars), 1, st);
    if (st != 0) return;
  }
  Select_Store_Entry(entry, status);
  if (status != 0) Close_Store(0);
}
