/*
 * Loads and closes the two kit drawings an import can hold at once, the main one named by text
 * slot 1 and a second one given by path, and turns DWG files into DXF work files. Opening starts
 * the kit, closes the drawing held before and then loads the new one. The main drawing sits in
 * Dwg_Handle_Table with its open flag in Dwg_Import_Paths, the second in a pointer private to this
 * code. A converted main file is handed on by writing its path into slot 1, where a later
 * rwdg_open finds it.
 */
#include "exchange/import_open.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_converter.h"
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
constexpr int kNotLoaded = -77, kNoPrivateFolder = -7;
constexpr int kNoPrivateFolderMessage = 4027;
constexpr int kTargetYear = 2000;

adDrawing* secondDrawing = nullptr;

void emptyLoadCallback(short) {}

// The import's drawings go when the engine gives back its resources.
void closeDrawings() {
  rdwg_close();
  rdwg_close2();
}
YV_ENGINE_RELEASE_HOOK(closeDrawings);

bool hasExtension(const std::string& path, std::string_view extension) {
  // Without this test a path shorter than the extension would make the iterator below point before
  // its start.
  if (path.size() < extension.size()) return false;
  return std::equal(extension.begin(), extension.end(),
                    path.end() - static_cast<std::ptrdiff_t>(extension.size()), [](char a, char b) {
                      // tolower is undefined for negative values, which a plain char above 127 can
                      // be, hence the casts.
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// A DWG file by its extension or, whatever its extension, by its start; a
// DXF file is never converted.
bool isDwgFile(const std::string& path) {
  return hasExtension(path, ".dwg") || rdwg_begins_as_dwg(path);
}

}  // namespace

// The status follows the progress: -1 on entry, the kit's own code when its start fails, -2 before
// the load, then 0 or -77. A failed kit start leaves the drawing loaded before untouched.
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
  // The old drawing has to go before its handle is overwritten, or nothing could close it later.
  // If the load then fails, no main drawing is open.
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
  // Handle and flag are cleared even when the kit reports a failed close, so a repeated call does
  // not close the same drawing twice.
  Dwg_Handle_Table.drawing = nullptr;
  Dwg_Import_Paths.drawingOpen = 0;
}

void rdwg_note_import_path() { Dwg_Import_Paths.current = yv::import_slots::slotText(1); }

// Takes what rdwg_note_import_path stored, so that call must come first.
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
    // The stream opened here is closed before the kept one returns to the unit; in the other order
    // the close would hit the engine's own stream.
    rdwg_unit_close(kScanUnit);
  } else {
    release = dwg_release_code("AC1009");
  }
  rdwg_unit_attach(kScanUnit, kept);
  return release;
}

int rdwg_dwg_release(const std::string& path) {
  // Unit 8 is borrowed in the same way as unit 0 above: detach, attach, read, close, put back.
  std::FILE* kept = rdwg_unit_detach(kDwgUnit);
  int release = 4;
  rdwg_unit_attach(kDwgUnit, std::fopen(path.c_str(), "rb"));
  rdwg_dwg_release_unit(release);
  rdwg_unit_close(kDwgUnit);
  rdwg_unit_attach(kDwgUnit, kept);
  return release;
}

bool rdwg_begins_as_dwg(const std::string& path) {
  char head[6] = {};
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  const std::size_t got = std::fread(head, 1, sizeof head, in);
  std::fclose(in);
  // A file of fewer than six bytes fails here. "AC1015" passes the whole test, "AC10.1" does not.
  if (got != sizeof head || head[0] != 'A' || head[1] != 'C') return false;
  return std::all_of(head + 2, head + 6, [](char c) { return c >= '0' && c <= '9'; });
}

void rdwg_convert_slot_file(int& status) {
  const std::string name = yv::import_slots::slotText(1);
  ctracePrintf("filename==%s\n", name.c_str());
  const std::string folder = rdwg_work_folder();
  if (folder.empty()) {
    dwg_msg_line(kNoPrivateFolderMessage);
    status = kNoPrivateFolder;
  } else {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", Dwg_Import_Paths.conversions);
    const std::string work = folder + "~tmp2k" + number + ".dxf";
    // The name took the old count, so the first conversion gets 00. The count also rises when the
    // conversion fails, so the next one does not reuse that name.
    ++Dwg_Import_Paths.conversions;
    status = dc_trans_2000(name, work, kTargetYear);
    if (status >= 0) yv::import_slots::setSlotText(1, work);
  }
  ctracePrintf("aft dc_trans_2000 *ierr==%d\n", status);
  // The missing folder's -7 is kept here too, not only results of dc_trans_2000.
  Dwg_Import_Paths.lastConversion = status;
}

void rdwg_open_converted(const std::string& path, std::string& converted) {
  converted = path;
  if (!isDwgFile(path)) return;
  const std::string folder = rdwg_work_folder();
  if (folder.empty()) return;
  // This name is fixed, so each conversion made here writes to the same file, unlike the numbered
  // ones of rdwg_convert_slot_file.
  const std::string work = folder + "~tmp~2.dxf";
  if (dc_trans_2000(path, work, kTargetYear) >= 0) converted = work;
}

void rdwg_open2(const std::string& path, int& status) {
  ctracePrintf("rdwg_open2\n");
  ctracePrintf("szpath==%s\n", path.c_str());
  const int started = dwg_kit_start(0);
  if (started != 0) {
    status = started;
    return;
  }
  dwg_kit_second_records();
  status = -2;
  std::string load;
  rdwg_open_converted(path, load);
  ctracePrintf("sz_path==%s\n", load.c_str());
  rdwg_close2();
  if (adDrawing* dwg = adDrawingLoad(load.c_str())) {
    secondDrawing = dwg;
    status = 0;
    ctracePrintf("end rdwg_open2\n");
    return;
  }
  // No message box is shown here, unlike in rwdg_open; the caller learns of the failure by the
  // status alone.
  status = kNotLoaded;
}

void rdwg_close2() {
  if (secondDrawing) adCloseFile(secondDrawing);
  secondDrawing = nullptr;
}

// The drawing stays owned here: the pointer is no longer valid after rdwg_close2, which rdwg_open2
// also calls before it loads.
adDrawing* rdwg_second_drawing() { return secondDrawing; }
