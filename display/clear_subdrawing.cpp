// File > New and Set > Clear SubDrawing: the drawing cleared with the
// default line settings read again, the view back to a plain view drawn
// into one target, and the drawing without a name.
#include "console/drawing_counts.h"
#include "console/file_prompts.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "display/view_command.h"
#include "display/view_tables.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_records.h"
#include "graphics/progress_switch.h"
#include "links/link_zoom.h"
#include "shell/start_files.h"

void Clear_Sub_Drawing() {
  RDDEF1();
  Progress_Counts_On();
  Reset_Link_Zoom();
  Clear_Drawing(1);
  // The user kept a changed drawing: it keeps its name and its view too.
  if (Is_Drawing_Empty() == 0) return;
  // The size factors the view keeps for text and drag detail, and the fast
  // drawing switch, as for a new drawing.
  Drawing_Scale_Common.sizeFactor = 1.0;
  Drawing_Scale_Common.sizeFactorCopy = 1.0;
  Drawing_Scale_Common.fastDraw = 0;
  Viewport_Output_State.drawingTarget = 0;
  View3D_State.currentMode = yv::kViewPlain;
  Clear_Current_Drawing_Name();
  Update_Status_Line();
}
