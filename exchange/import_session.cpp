// Start and end of one import on the conversion side.
#include "exchange/import_session.h"

#include "base/engine_reset.h"
#include "bridge/import_options_dialog.h"
#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/dimension_styles.h"
#include "exchange/dwg_dialog_settings.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_scaled_line_type.h"
#include "exchange/hatch_patterns.h"
#include "exchange/image_entities.h"
#include "exchange/import_file.h"
#include "exchange/import_header_state.h"
#include "exchange/import_ini.h"
#include "exchange/import_layer_map.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_layers_marks.h"
#include "exchange/import_mapping_files.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_maps.h"
#include "exchange/import_open.h"
#include "exchange/import_session_state.h"
#include "exchange/import_settings.h"
#include "exchange/import_ucs.h"
#include "exchange/import_text_styles.h"
#include "exchange/import_units.h"
#include "exchange/raster_entities.h"

YV_ENGINE_RECORD(Dwg_Session_State_Record, Dwg_Session_State);

namespace {

constexpr int kDialogMode = 128;
constexpr double kLeastTolerance = 1e-6, kMostTolerance = 0.001;
constexpr int kSymbolsBit = 1 << 0, kZoomAllBit = 1 << 3, kOffsetBit = 1 << 5,
              kPaperSpaceBit = 1 << 6, kModelSpaceBit = 1 << 7, kNoViewportSubdBit = 1 << 8;

// [DefaultsIn] once a program run; afterwards the values in memory, which
// the options dialog may have changed, are the settings.
void readDefaults() {
  if (Dwg_Session_State.defaultsRead != 0) return;
  Read_Dxf_Defaults_In();
  Dwg_Session_State.defaultsRead = 1;
}

// A tolerance outside 1e-6 .. 0.001 is brought to the nearer bound.
double clampedTolerance(double t) {
  if (t < kLeastTolerance) return kLeastTolerance;
  if (t > kMostTolerance) return kMostTolerance;
  return t;
}

int optionBits(const Dxf_Import_Settings_Record& s) {
  int bits = 0;
  if (s.createSymbolsFromAttribs != 0) bits |= kSymbolsBit;
  if (s.zoomAll != 0) bits |= kZoomAllBit;
  if (s.useOffset != 0) bits |= kOffsetBit;
  if (s.paperSpaceEntities != 0) bits |= kPaperSpaceBit;
  if (s.modelSpaceEntities != 0) bits |= kModelSpaceBit;
  if (s.store1SubdEachVport == 0) bits |= kNoViewportSubdBit;
  return bits;
}

}  // namespace

void rdwg_session_start(double& tolerance, int& double_points, int& attribute_records,
                        int& option_bits, int nested, int& mode_status, int caller_value) {
  const int mode = mode_status;
  const bool showDialog = mode == kDialogMode || (mode == 0 && nested == 0);
  mode_status = 0;
  const int started = dwg_kit_start(0);
  if (started != 0) {
    mode_status = started;
    return;
  }
  // The readers' per-file state and their defaults; the block table is
  // filled afresh for each file.
  rdwg_block_table_free();
  Rdwg_Block_State = {};
  int tablesStatus = 0;
  rdwg_dim_tables_init(tablesStatus);
  rdwg_ucs_reset();
  rdwg_reset_image_tables();
  // Each file's objects are scanned afresh; its images and wipeouts start
  // without clip rows.
  Rdwg_Raster_State.objectsScanned = 0;
  rdwg_imagedef_free();
  rdwg_clip_rows_free();
  rdwg_items_reset(caller_value);
  rdwg_ltype_reset();
  Dwg_Header_State.ltScale = 1.0;
  Dwg_Header_State.largestSpan = 100.0;
  Dwg_Session_State.nested = nested;
  Dwg_Session_State.callerValue = caller_value;
  Dwg_Session_State.dialogShown = 0;
  Dwg_Session_State.writeSettings = 0;
  Dxf_Import_Settings.nested = nested;
  if (nested == 0) {
    Dwg_Import_Paths.conversions = 0;
    rdwg_note_top_path(nested);
    Dwg_Session_State.paperSpace =
        Dwg_Handle_Table.drawing ? adIsSpaceBlock(Dwg_Handle_Table.drawing, 0) : 0;
  }
  dxf_ini_find_all();
  Dwg_Import_Layer_Table.layers.clear();
  rdwg_free_layer_sets();
  // A map whose file is missing stays empty.
  Dxf_Block_Map = {};
  Dxf_Ltype_Map = {};
  if (Dxf_Ini_Found.blockIni != 0) {
    rdwg_read_block_map(mode_status);
    if (mode_status != 0) return;
  }
  if (Dxf_Ini_Found.ltypeIni != 0) {
    rdwg_read_ltype_map(mode_status);
    if (mode_status != 0) return;
  }
  // The symbol-file list of the text styles starts with "ASTAND" alone.
  rdwg_reset_text_styles();
  Dxf_Copy_Hatch_Reals(Dwg_Session_State.hatchReals);
  rdwg_hatch_table_alloc();
  readDefaults();
  if (Dxf_Import_Settings.mapPensIn == 1)
    Map_Pens_In(Dxf_Pen_Map);
  else
    Map_Colors_In(Dxf_Pen_Map);
  Dxf_Import_Settings.tolerance = clampedTolerance(tolerance);
  if (showDialog) {
    // The dialog shows the settings and, on OK, hands them back into them.
    int answer = 0;
    dlgDxfImportOptions(answer);
    mode_status = answer;
    if (answer == 0) {
      Dwg_Session_State.dialogShown = 1;
      Dwg_Session_State.writeSettings = 1;
    }
  }
  if (mode_status != 0) return;
  tolerance = Dxf_Import_Settings.tolerance;
  double_points = Dxf_Import_Settings.checkDoublePoints;
  attribute_records = Dxf_Import_Settings.createNgasFromAttribs;
  option_bits = optionBits(Dxf_Import_Settings);
}

void rdwg_session_end() {
  rdwg_block_table_free();
  rdwg_hatch_table_free();
  // The maps live from the session start to its end.
  Dxf_Layer_Map = {};
  Dxf_Block_Map = {};
  Dxf_Ltype_Map = {};
  if (Dwg_Session_State.writeSettings != 0) {
    Write_Dxf_Defaults_In();
    Dwg_Session_State.writeSettings = 0;
  }
}

void rdwg_import_end() {
  // The picture files located answer every image of the whole import.
  rdwg_located_free();
  Dwg_Import_Layer_Table.layers.clear();
  rdwg_dim_tables_free();
  rdwg_free_layer_sets();
  rdwg_ltype_reset();
  rdwg_free_width_styles();
  rdwg_clear_temps();
  rdwg_imagedef_free();
  rdwg_clip_rows_free();
}
