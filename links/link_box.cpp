// The followed link's symbol box in device pixels: the start rectangle of
// the zoom transitions.
#include <algorithm>

#include "geometry/view_extents.h"
#include "graphics/world_coordinates.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"

void Set_Link_Box(int entity, const double box[6]) {
  Link_Display_Words.entity = entity;
  Link_Display_Words.entityCopy = entity;
  double extents[4] = {0, 0, 0, 0};
  View_Box_Extents(box, extents);
  int right = 0, top = 0, left = 0, bottom = 0;
  World_To_Device(extents[0], extents[2], right, top);
  World_To_Device(extents[1], extents[3], left, bottom);
  Link_Display_Words.box = {std::max(left, right), std::min(left, right), std::max(top, bottom),
                            std::min(top, bottom)};
}
