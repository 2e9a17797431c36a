#pragma once
// A drawing taken through a drawing store in the run's folder by the
// program's own writer and reader, as the end-to-end runs build their
// drawings.
#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_chain.h"
#include "shell/tests/program_run.h"

namespace frametest {

inline std::string storePath(const char* file) {
  return yv::fixedField((std::filesystem::current_path() / file).string(), 256);
}

// Saves the drawing as entry `entry` of a new store; the writer's status.
inline int saveDrawingToNewStore(const char* file, const char* entry) {
  constexpr int kNewStore = 2, kExisting = 1, kEntries = 1, kCompactSave = 21;
  const std::string path = storePath(file);
  Init_New_Store(0);
  int status = 0;
  Open_Store(path, kNewStore, status);
  Close_Store(1);
  Store_File_State.writeIntent = 1;
  Open_Store(path, kExisting, status);
  int first = 0;
  std::string name = yv::fixedField(entry, 32);
  Store_Directory(first, kEntries, name, 0);
  Set_Store_Word_Pos(0);
  int written = -1;
  Write_Drawing_V(written, kCompactSave);
  Close_Store(1);
  return written;
}

// Reads the entry back through the drawing reader: -1 when the store has
// no such entry, else the reader's status.
inline int readDrawingFromStore(const char* file, const char* entry) {
  constexpr int kExisting = 1, kFindEntry = 2, kCompactLoad = 16;
  const std::string path = storePath(file);
  Store_File_State.writeIntent = 0;
  int status = 0;
  Open_Store(path, kExisting, status);
  int first = 0;
  std::string name = yv::fixedField(entry, 32);
  Store_Directory(first, kFindEntry, name, 0);
  if (first <= 0) return -1;
  Set_Store_Record(first);
  Set_Store_Word_Pos(999);
  int extents = 0, read = 0, loadMode = kCompactLoad, attributes = 1;
  double one = 1, zero = 0, sx = one, sy = one, sz = one, ox = zero, oy = zero, oz = zero,
         a1 = zero, a2 = zero, a3 = zero;
  Read_Drawing(extents, read, sx, sy, sz, ox, oy, oz, a1, a2, a3, loadMode, attributes);
  Close_Store(-1);
  return read;
}

// Saves the drawing as entry "PICTURE" of a new store in the run's folder,
// clears the drawing and reads the entry back through the drawing reader;
// the statuses go to the report ("saved", "linesCleared", "entry", "read",
// "linesRead", "curvesRead").
inline void roundTripThroughStore() {
  report("saved", saveDrawingToNewStore("E2E.DTA", "PICTURE"));
  Clear_Drawing(yv::clear::kFull);
  report("linesCleared", Drawing_Counts.highest(yv::kLineClass));
  const int read = readDrawingFromStore("E2E.DTA", "PICTURE");
  report("entry", read != -1 ? 1 : 0);
  if (read == -1) return;
  report("read", read);
  report("linesRead", Drawing_Counts.highest(yv::kLineClass));
  report("curvesRead", Drawing_Counts.highest(yv::kCurveClass));
}

}  // namespace frametest
