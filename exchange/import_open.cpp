#include "exchange/import_open.h"

#include <cstdio>
#include <string>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"
#include "exchange/dxf_text_scan.h"
#include "exchange/import_file.h"
#include "exchange/import_slots.h"
#include "exchange/import_units.h"

YV_ENGINE_RECORD(Dwg_Import_Paths_Record, Dwg_Import_Paths);

namespace {

constexpr int kScanUnit = 0, kDwgUnit = 8;
constexpr int kLoadFailedCaption = 3213;
constexpr int kNotLoaded = -77, kConverterMissing = -2;

void emptyLoadCallback(short) {}

// The import's drawing goes when the engine gives back its resources.
void closeDrawing() { rdwg_close(); }
YV_ENGINE_RELEASE_HOOK(closeDrawing);

}  // namespace

void rwdg_open(int& status) {
  const std::string name = yv::import_slots::slotText(1);
  status = -1;
  const int started = dwg_kit_start(0);
  if (started != 0) {
    status = started;
    return;
  }
  status = -2;
  adSetLoadCallback(emptyLoadCallback);
  ctracePrintf("rwdg_open:Load drawing: %s\n", name.c_str());
  rdwg_close();
  if (adDrawing* dwg = adDrawingLoad(name.c_str())) {
    Dwg_Handle_Table.drawing = dwg;
    Dwg_Import_Paths.drawingOpen = 1;
    status = 0;
    return;
  }
  const int error = adLastError();
  const std::string report =
      yv::formatCatalogue("Pathname(0) : %s\nError code is %d: %s",
                          {std::string_view(name), error, adErrorText(error)});
  ctracePrintf("%s\n", report.c_str());
  dwg_text_box(kLoadFailedCaption, report);
  status = kNotLoaded;
}

void rdwg_close() {
  if (Dwg_Handle_Table.drawing && adCloseFile(Dwg_Handle_Table.drawing) == 0) {
    const int error = adLastError();
    ctracePrintf("adCloseFile failed::\nError is %d: %s", error, adErrorText(error));
  }
  Dwg_Handle_Table.drawing = nullptr;
  Dwg_Import_Paths.drawingOpen = 0;
}

void rdwg_note_import_path() { Dwg_Import_Paths.current = yv::import_slots::slotText(1); }

void rdwg_note_top_path(int nested) {
  if (nested == 0) Dwg_Import_Paths.topLevel = Dwg_Import_Paths.current;
}

int rdwg_dxf_release(const std::string& path) {
  // The scan reads unit 0; a stream the engine had there comes back after.
  std::FILE* kept = rdwg_unit_detach(kScanUnit);
  int release = 4;
  if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
    rdwg_unit_attach(kScanUnit, in);
    rdwg_dxf_release_unit(release);
    rdwg_unit_close(kScanUnit);
  } else {
    release = dwg_release_code("AC1009");
  }
  rdwg_unit_attach(kScanUnit, kept);
  return release;
}

int rdwg_dwg_release(const std::string& path) {
  std::FILE* kept = rdwg_unit_detach(kDwgUnit);
  int release = 4;
  rdwg_unit_attach(kDwgUnit, std::fopen(path.c_str(), "rb"));
  rdwg_dwg_release_unit(release);
  rdwg_unit_close(kDwgUnit);
  rdwg_unit_attach(kDwgUnit, kept);
  return release;
}

void rdwg_convert_slot_file(int& status) {
  // The kit reads every release itself: there is no converter to call, and
  // the file named in slot 1 stays the one that is loaded.
  ctracePrintf("filename==%s\n", yv::import_slots::slotText(1).c_str());
  status = kConverterMissing;
}
