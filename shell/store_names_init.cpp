// The drawing store's state and standard names at start-up.
#include <string>

#include "base/fixed_text.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "shell/path_services.h"

namespace {
constexpr int kFirstDataRecord = 37;
constexpr int kFirstIndexBlock2Record = 25;
constexpr int kNoRecord = 0;
}  // namespace

void ufinit(const std::string& workstation) {
  using namespace yv::store;
  Store_File_State.currentRecord = kNoRecord;
  Store_File_State.nextFree = kFirstDataRecord;
  Store_File_State.indexBlock2 = kFirstIndexBlock2Record;
  // The workstation code is a 4-character field; its blanks are not part of
  // the file names.
  std::string code = workstation.substr(0, std::min<std::size_t>(workstation.size(), kCodeChars));
  while (!code.empty() && code.back() == ' ') code.pop_back();
  Store_Names.last[kKindWrite] = yv::fixedField(code + "OUT.DTA", kPathChars);
  Store_Names.last[kKindRead] = yv::fixedField(code + ".DTA", kPathChars);
  Store_Names.last[kKindOther] = yv::fixedField("NOTES.DTA", kPathChars);
  // The last names written and read, when the main INI file keeps them.
  for (int kind : {kKindWrite, kKindRead}) {
    std::string name;
    Last_Store_Name(kind, name);
    Store_Names.last[kind] = name;
  }
  Store_Index.clear();
}
