#include "base/pending.h"
#include "database/culling_flags.h"
#include "database/extents.h"
#include "display/draw_switches.h"
#include "graphics/view_window.h"

// Pending: the database's own form of this routine is not built yet; this
// body follows the rule the view window relies on.
void Set_Culling_Flags() {
  YV_PENDING();
  double box[6];
  yv::getModelExtents(box);
  auto clear = [] { Draw_Switches.drawWithoutWindowTest = Draw_Switches.penStep = Draw_Switches.penStepCopy = 0; };
  if (box[0] < 1e-13) {
    clear();
    return;
  }
  if (Draw_Switches.noCulling != 0) return;
  int answer = 0;
  Point_On_Screen(box, answer);
  if (answer < 0) {
    Draw_Switches.drawWithoutWindowTest = 1;
    if (Draw_Switches.outOfLimits == 0) Draw_Switches.penStep = 1;
    Draw_Switches.penStepCopy = Draw_Switches.penStep;
  } else {
    clear();
  }
}
