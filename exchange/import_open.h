#pragma once
// The paths of an import and the release tests of the files it opens
// (import_file.h has the open and close of the drawing itself).
#include <string>

#include "bridge/dwg_kit.h"

struct Dwg_Import_Paths_Record {
  std::string current;     // the file being read (text slot 1 when named)
  std::string topLevel;    // the file of the import that is not nested
  int conversions = 0;     // numbers the converted work files of one import
  int drawingOpen = 0;     // 1 while the import's drawing is loaded
  int lastConversion = 0;  // the result of the import's last conversion
  // The private folder of the import's work files ("" until the first
  // conversion makes it; it goes with rdwg_clear_temps).
  std::string workFolder;
};
extern Dwg_Import_Paths_Record Dwg_Import_Paths;

// Copies the current import path into the top-level path unless nested.
void rdwg_note_top_path(int nested);
// The release code of a DXF file ("AC1009" when its header names none,
// also for a file that cannot be opened); -1 when the file is a DWG file.
int rdwg_dxf_release(const std::string& path);
// The release code of a DWG file from its first six bytes ("AC1009" when
// it cannot be opened).
int rdwg_dwg_release(const std::string& path);
// Converts the DWG file of text slot 1 into a DXF work file of the import's
// private folder ("~tmp2k00.dxf", "~tmp2k01.dxf", ... by the conversion
// counter) and names that file in slot 1. Status: dc_trans_2000's result
// (dwg_converter.h); -7 when no private folder can be had. On failure slot
// 1 keeps the file's own name.
void rdwg_convert_slot_file(int& status);
// The path to load for a file: a DWG file (by its ".dwg" extension or its
// "AC10nn" start) is converted into the private folder's "~tmp~2.dxf" and
// that path given; a DXF file, any other file and a failed conversion give
// the path itself.
void rdwg_open_converted(const std::string& path, std::string& converted);
// Whether the file begins as a DWG file: "AC" and four digits.
bool rdwg_begins_as_dwg(const std::string& path);
// The second drawing, loaded while an external reference is examined:
// status 0 done, the kit-start status, -77 when it cannot be loaded.
void rdwg_open2(const std::string& path, int& status);
void rdwg_close2();
// The kit drawing rdwg_open2 loaded (null while closed).
adDrawing* rdwg_second_drawing();
// The import's private work folder, made on first use (Linux path ending
// in "/"); empty when none can be had.
std::string rdwg_work_folder();
