#pragma once
// A drawing built in a program run is saved by the program's own writer into
// a new drawing store in the run's folder, the drawing cleared, and the
// entry read back through the drawing reader; the statuses go to the report
// ("saved", "linesCleared", "entry", "read", "linesRead", "curvesRead").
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

// Saves the drawing as entry "PICTURE" of a new store in the run's folder,
// clears the drawing and reads the entry back through the drawing reader;
// the statuses go to the report.
inline void roundTripThroughStore() {
  const std::string file = (std::filesystem::current_path() / "E2E.DTA").string();
  const std::string path = yv::fixedField(file, 256);
  constexpr int kNewStore = 2, kExisting = 1, kEntries = 1, kFindEntry = 2;
  constexpr int kCompactSave = 21, kCompactLoad = 16;
  Init_New_Store(0);
  int status = 0;
  Open_Store(path, kNewStore, status);
  Close_Store(1);
  Store_File_State.writeIntent = 1;
  Open_Store(path, kExisting, status);
  int first = 0;
  std::string name = yv::fixedField("PICTURE", 32);
  Store_Directory(first, kEntries, name, 0);
  Set_Store_Word_Pos(0);
  int written = -1;
  Write_Drawing_V(written, kCompactSave);
  Close_Store(1);
  report("saved", written);

  Clear_Drawing(yv::clear::kFull);
  report("linesCleared", Drawing_Counts.highest(yv::kLineClass));
  Store_File_State.writeIntent = 0;
  Open_Store(path, kExisting, status);
  first = 0;
  Store_Directory(first, kFindEntry, name, 0);
  report("entry", first > 0 ? 1 : 0);
  if (first <= 0) return;
  Set_Store_Record(first);
  Set_Store_Word_Pos(999);
  int extents = 0, read = 0, loadMode = kCompactLoad, attributes = 1;
  double one = 1, zero = 0, sx = one, sy = one, sz = one, ox = zero, oy = zero, oz = zero,
         a1 = zero, a2 = zero, a3 = zero;
  Read_Drawing(extents, read, sx, sy, sz, ox, oy, oz, a1, a2, a3, loadMode, attributes);
  Close_Store(-1);
  report("read", read);
  report("linesRead", Drawing_Counts.highest(yv::kLineClass));
  report("curvesRead", Drawing_Counts.highest(yv::kCurveClass));
}

}  // namespace frametest
