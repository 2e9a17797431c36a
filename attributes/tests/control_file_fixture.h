#pragma once
// Test helpers for the attribute control file: every known folder pointed
// at one test folder, and the text store a cleared drawing has (the
// definitions are written into its first pages).
#include <string>

#include "database/clear_drawing.h"
#include "database/file_name_forms.h"
#include "database/paged_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"

namespace yv::test {

// root: a Linux folder ending in "/".
inline void useOneFolder(const std::string& root) {
  std::string drive = "C:" + root;
  for (char& c : drive)
    if (c == '/') c = '\\';
  File_Name_Folders.work = drive;
  File_Name_Folders.install = drive;
  File_Name_Folders.alternate = drive;
  File_Name_Folders.iniFiles = drive;
  File_Name_Folders.currentStore = "";
}

inline void freshTextStore() {
  int status = 0;
  Text_Store.dirty = 0;
  Text_Store.bufferPage = Text_Store.fillPage = yv::text_ref::kFirstPage;
  Text_Store.fillOffset = 0;
  Recreate_Store(Text_Store.store, yv::clear::kTextRecordBytes, yv::clear::kTextRecordsPerPage,
                 status);
}

}  // namespace yv::test
