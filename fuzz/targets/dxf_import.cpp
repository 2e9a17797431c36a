// A DXF file imported whole into a cleared drawing, as a caller that names
// the file and skips the options dialog imports it: the release check, the
// tables, then every entity through the item loop, its reader (points,
// lines, faces, circles, arcs, ellipses, polylines and their vertices,
// meshes, splines) and its converter into the drawing's records.
#include "exchange/dxf_import.h"
#include "exchange/import_names.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

namespace {
// The caller's option word: bit 0 the name is given, bit 2 the options
// dialog is not shown.
constexpr int kNameGiven = 1, kNoOptionsDialog = 4;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startFromClearedDrawing();
  Dxf_Import_Names.dxfName = yv::fuzz::writeScratchFile("IMPORT.DXF", data, size);
  int format = 0, picker = 0, options = kNameGiven | kNoOptionsDialog, status = 0;
  YVRDXF(format, picker, options, status);
  return 0;
}
