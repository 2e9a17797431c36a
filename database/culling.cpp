// The culling switches of the entity drawing, from where the model extents
// lie on the screen.
#include "database/culling_flags.h"
#include "database/extents.h"
#include "display/draw_switches.h"
#include "graphics/entity_pens.h"

void Set_Culling_Flags() {
  double box[6];
  yv::getModelExtents(box);
  Draw_Switches_Record& s = Draw_Switches;
  if (box[0] < yv::extents::kCullingEmpty) {
    s.drawWithoutWindowTest = s.penStep = s.penStepCopy = 0;
    return;
  }
  if (s.noCulling != 0) return;
  int answer = 0;
  Point_On_Screen(box, answer);
  if (answer < 0) {
    s.drawWithoutWindowTest = 1;
    if (s.outOfLimits == 0) s.penStep = 1;
    s.penStepCopy = s.penStep;
  } else {
    s.drawWithoutWindowTest = s.penStep = s.penStepCopy = 0;
  }
}
