#pragma once
// Saving the drawing into an entry of a new store through the program's save
// of a sub-drawing, as File > Save As does once its prompts are answered.
#include <string>

#include "base/fixed_text.h"
#include "database/clear_drawing.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_entities.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"

namespace frametest {
// A new drawing of n horizontal lines, one above the other.
inline void drawLines(int n) {
  Clear_Drawing(yv::clear::kFull);
  int st = 0;
  for (int i = 0; i < n; ++i) {
    const int a = yv::drawing::newPointRecord(10, 10 + 5 * i, 0, st);
    const int b = yv::drawing::newPointRecord(60, 10 + 5 * i, 0, st);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
  }
}

// The store at the Linux path `path`; 0 when saved.
inline int saveIntoNewStore(const std::string& path, const char* entry) {
  constexpr int kNewStore = 2, kExisting = 1, kWholeSave = 1;
  const std::string field = yv::fixedField(path, yv::store::kPathChars);
  Init_New_Store(0);
  int status = 0;
  Open_Store(field, kNewStore, status);
  Close_Store(1);
  Store_File_State.writeIntent = 1;
  Open_Store(field, kExisting, status);
  Current_Drawing_Names.nameInStore.set(entry);
  int mode = kWholeSave, keep = yv::save::kSameEntry, err = 0;
  Save_Drawing(mode, keep, err);
  if (yv::store::storeOpen()) Close_Store(err == 0 ? 1 : -1);
  return err;
}
}  // namespace frametest
