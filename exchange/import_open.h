#pragma once
// The paths of an import and the release tests of the files it opens
// (import_file.h has the open and close of the drawing itself).
#include <string>

struct Dwg_Import_Paths_Record {
  std::string current;   // the file being read (text slot 1 when named)
  std::string topLevel;  // the file of the import that is not nested
  int conversions = 0;   // numbers the converted work files of one import
  int drawingOpen = 0;   // 1 while the import's drawing is loaded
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
// Converts the file of text slot 1 to a release that the kit reads. The kit
// reads every release directly, so nothing is converted: status -2
// ("converter missing") and the file in slot 1 is used as it is.
void rdwg_convert_slot_file(int& status);
