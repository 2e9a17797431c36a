#pragma once
// Placing a picture file in the drawing as a bitmap entity.
#include <string>
#include <vector>

struct Bitmap_Placement_Record {
  // How a placed bitmap fills its frame (1: stretched to the frame).
  int stretchMode = 0;
};
extern Bitmap_Placement_Record Bitmap_Placement;

// Places the bitmap named in text slot 1 (the name is given too) as a bitmap
// entity with the current stretch mode; status 0 when placed.
void Place_Bitmap_Command(const std::string& name, int mode, int& status);

namespace yv {
// The placements asked for while the command is not built: name and stretch
// mode of each call.
struct Bitmap_Placement_Call {
  std::string name;
  int stretchMode = 0;
};
const std::vector<Bitmap_Placement_Call>& bitmapPlacementCalls();
void clearBitmapPlacementCalls();
}  // namespace yv
