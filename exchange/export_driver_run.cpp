// The run of the export on an open kit drawing, in its fixed order:
// text styles, tables, dimension-mark blocks, entities, reference blocks,
// then the save. Whatever the run gives, the settings are written back,
// the export offset is undone and the display switches are restored; a
// failed run frees its kit drawing and writes no file.
#include "console/prompt_line.h"
#include "database/numbering.h"
#include "database/records.h"
#include "display/draw_switches.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_messages.h"
#include "exchange/export_dimensions.h"
#include "exchange/export_driver.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_tables.h"
#include "exchange/export_walk.h"
#include "exchange/reference_export.h"
#include "files/drawing_counts_keep.h"
#include "shell/cursor_services.h"
#include "shell/engine_start.h"

namespace {

constexpr int kPlaneClass = 6;
constexpr int kSurfacesMessage = 2546, kStartingMessage = 2432, kEntitiesMessage = 2437;
constexpr int kTextStylesMessage = 2438, kTextStylesFailed = 2464, kDimensionsMessage = 2439;
constexpr int kWritingMessage = 2379, kFailedMessage = 107;

struct Kept_Switches {
  int drawAll, entityVisible;
};

// The tables that come before any entity.
void writeTables() {
  Write_Active_Viewport();
  wdwg_ltypes();
  wdwg_regapp();
  Write_Ucs_Table();
  Write_Layer_Table();
  Write_Export_Header();
}

// Text styles to reference blocks: 0 ready to save, else the run failed.
int writeDrawing() {
  Dxf_Output_State_Record& s = Dxf_Output_State;
  Put_Dxf_Message(kTextStylesMessage);
  int status = 0;
  wdwg_text_styles_init(status);
  if (status != 0) {
    Put_Dxf_Message(kTextStylesFailed);
    return status;
  }
  if (s.hasClippedReferences != 0) {
    Collect_Boundary_Curves();
    s.targetSlot = yv::dxf_slot::kPaper;
    s.targetPaper = 1;
  } else {
    s.targetSlot = yv::dxf_slot::kModel;
    s.targetPaper = 0;
  }
  writeTables();
  Put_Dxf_Message(kDimensionsMessage);
  int area = 0;
  wdwg_dim_setup(area);
  Write_Dimension_Mark_Blocks();
  if (area != 0) return area;
  Export_Entities();
  s.targetSlot = yv::dxf_slot::kReference;
  s.targetPaper = 0;
  int references = 0;
  Export_Reference_Drawings(references);
  wdwg_dim_free();
  return 0;
}

// The export offset forgotten once the file is written.
void undoExportOffset() {
  Dxf_Header_Step_Record& h = Dxf_Header_Step;
  h.offsetFlag = 0;
  for (double& v : h.offset) v = 0;
}

}  // namespace

void Dxf_Export_Run(int& status) {
  status = 0;
  Keep_Drawing_Counts(1);
  if (Drawing_Counts.inUse(kPlaneClass) > 0) Put_Dxf_Message(kSurfacesMessage);
  Put_Dxf_Message(kStartingMessage);
  // The offset is kept for the header, but not stored: storing it makes
  // the local axes permanent, which would move the user's drawing while it
  // is written (and the entities with it).
  yv::dxf::takeOffsetFromCurrentPoint();
  const Kept_Switches kept{Draw_Switches.drawWithoutWindowTest, Draw_Switches.entityVisible};
  Draw_Switches.drawWithoutWindowTest = 1;
  Draw_Switches.entityVisible = 1;
  for (int k = 1; k <= yv::start::kClasses; ++k) Show_Class_Usage(k, 0);
  Put_Dxf_Message(kEntitiesMessage);
  Set_Wait_Cursor(1);
  Dxf_Output_State.hasClippedReferences = Has_Clipped_References();
  status = writeDrawing();
  if (status == 0) {
    Put_Dxf_Message(kWritingMessage);
    status = wdwg_save();  // says itself why a save failed
  } else {
    Dxf_Prompt_Message(kFailedMessage);
    // The drawing the failed run leaves is released unsaved: no file.
    wdwg_free_drawing();
  }
  wdwg_save_defaults_out();
  undoExportOffset();
  Draw_Switches.drawWithoutWindowTest = kept.drawAll;
  Draw_Switches.entityVisible = kept.entityVisible;
}
