// A DXF file imported whole into a cleared drawing, as a caller that names
// the file and skips the options dialog imports it: the release check, the
// tables, then every entity through the item loop, its reader (points,
// lines, faces, circles, arcs, ellipses, polylines and their vertices,
// meshes, splines, texts, images) and its converter into the drawing's records.
#include "base/box_styles.h"
#include "base/system_hooks.h"
#include "exchange/dxf_import.h"
#include "exchange/import_names.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "shell/text_slots.h"

namespace {
// The caller's option word: bit 0 the name is given, bit 2 the options
// dialog is not shown.
constexpr int kNameGiven = 1, kNoOptionsDialog = 4;

// The text slots connected as the program's start-up connects them (the
// import hands the file's name through them); every box answered OK.
void connectHooks() {
  yv::System_Hooks hooks;
  hooks.showBox = [](const std::string&, const std::string&, unsigned) { return yv::answer::Ok; };
  hooks.getTextSlot = Get_Text_Slot;
  hooks.setTextSlot = Set_Text_Slot;
  yv::setSystemHooks(hooks);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool connected = (connectHooks(), true);
  (void)connected;
  yv::fuzz::startFromClearedDrawing();
  Dxf_Import_Names.dxfName = yv::fuzz::writeScratchFile("IMPORT.DXF", data, size);
  int format = 0, picker = 0, options = kNameGiven | kNoOptionsDialog, status = 0;
  YVRDXF(format, picker, options, status);
  return 0;
}
