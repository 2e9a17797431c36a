#include "console/view_step_marks.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(View_Step_Marks_Record, View_Step_Marks);

void Redraw_View_Step_Marks() {
  if (View_Step_Marks.redrawMarks != nullptr) View_Step_Marks.redrawMarks();
}
