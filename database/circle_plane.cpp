/*
 * Loads circle n through Get_Circle_Geometry, then either has Entity_Plane_Matrix fill both
 * matrices from the centre and angles or only switches the pair off. The recorded items follow the
 * same branch.
 */
#include "database/circle_plane.h"

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/display_state.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"

using namespace yv::circle_plane;

void Set_Circle_Plane(int n, int& status) {
  status = 0;
  int centre = 0, start = 0, end = 0, axisPoint = 0, spare = 0;
  double ratio = 0.0, c[3] = {0.0, 0.0, 0.0}, s[3] = {0.0, 0.0, 0.0}, radius = 0.0;
  Get_Circle_Geometry(n, centre, start, end, axisPoint, spare, ratio, c[0], c[1], c[2], s[0], s[1],
                      s[2], radius);
  const Circle_Record& r = Current.circle.rec;
  double angles[3];
  // Each angle is a double over two words, so i = 0, 1, 2 reads words 8, 10 and 12. The geometry
  // call must come first, since it loads the record r refers to.
  for (int i = 0; i < 3; ++i) angles[i] = r.dbl(yv::circle::kAngles + 2 * i);
  const bool recording = Display_State.recording != 0;
  // The centre's x and y do not count: (5, 7, 0) with zero angles is flat, (5, 7, 2) is not.
  if (angles[0] != 0.0 || angles[1] != 0.0 || angles[2] != 0.0 || c[2] != 0.0) {
    Entity_Plane_Matrix(3, c, s, angles, yv::transformMatrix(1), yv::transformMatrix(2),
                        yv::transformPairOn(yv::transform::kCirclePair),
                        Transform_Stack.angleOverride);
    if (recording) {
      Record_Display_Item(kItemCentre, c[0], c[1], c[2]);
      Record_Display_Item(kItemAngles, angles[0], angles[1], angles[2]);
    }
  } else {
    yv::transformPairOn(yv::transform::kCirclePair) = 0;
    if (recording) Record_Display_Item(kItemFlat, 0.0, 0.0, 0.0);
  }
}
