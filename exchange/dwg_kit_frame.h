#pragma once
// The DWG kit frame: starting and stopping the kit for the import and the
// export, its record buffers, its error reports and the release names.
#include <string_view>

#include "bridge/dwg_kit.h"
#include "exchange/dwg_release.h"

// The kit's record buffers: every reader of the import and the writers of
// the export fill and read these through the kit.
struct Dwg_Kit_Records {
  adHeader header;
  adenhd entityHeader;
  adEntityRecord entity;
  adTableRecord table;
  adObjRecord object;
};

// Starts the kit (mode 0 import and drawing opens, mode 1 the export's new
// drawing); 0 when it runs, -1 when it cannot start (the user was told).
int dwg_kit_start(int mode);
// 0 when the kit is initialised, otherwise non-zero (the user was told).
void dwg_kit_init(int& status);
// The kit's fatal-error callback, also called by the block-cached reader:
// code 1 a read failed, code 2 no memory for the block buffers. 0 asks the
// caller to retry; 1 ends the import in hand (dwg_kit_import_ended).
int dwg_kit_io_error(int code);
// Reports the last kit error with the caller's code; gives 0.
int dwg_kit_error(int code);
// The number of the last kit error.
int dwg_kit_errno();
// The release code of a release text ("AC1015" 7), its message shown.
int dwg_release_code(std::string_view release);

// The record buffers while the kit runs (null when stopped), and the second
// open path's records (allocated on first use; null when that fails).
Dwg_Kit_Records* dwg_kit_records();
Dwg_Kit_Records* dwg_kit_second_records();
bool dwg_kit_started();

// Set when a fatal file error ended the import in hand; reading it clears it.
bool dwg_kit_import_ended();
