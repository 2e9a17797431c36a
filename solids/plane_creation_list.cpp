// Surface > Options: the list of further plane tools. The main INI file's
// [Miscellaneous] ZK4F, when non-zero, offers the handle markers, roofs and
// sheeting too.
#include "solids/plane_creation_list.h"

#include "console/option_lists.h"
#include "shell/ini_access.h"
#include "solids/plane_tools.h"
#include "solids/surface_attributes.h"

using namespace yv::plane_creation;

namespace {

constexpr int kCancelled = 3;
constexpr int kHitPoint = 7, kAttach = 2;

void roofFromBorders() {
  int count = 0, mode = 0;
  double angle = 0.0;
  Roof_Command(count, nullptr, nullptr, angle, mode);
}

void roofSheeting() {
  int ignored = 0;
  double width = 0.0;  // keeps the current sheet width
  Lay_Sheets_Command(ignored, width);
}

using Entry = void (*)();
// Indexed by choice - 1, so the order must match the numbers in the header: choice 7
// (kCornerStrip) runs kEntries[6], the corner strip. The short list offers only the first 11,
// which is why the handle markers, roof and sheeting must stay at the end.
const Entry kEntries[kLongList] = {
    [] { Plane_Intersections_Command(-1); },
    [] { Plane_Intersections_Command(0); },
    Split_Plane_By_Line_Command,
    [] { Plane_Intersections_Command(1); },
    Imprint_Curve_Command,
    [] {},  // offered, does nothing
    Corner_Strip_Command,
    Lift_From_Attribute_Command,
    Unfold_Plane_Command,
    Texture_Plane_Command,
    Hatch_Angle_Command,
    [] { Place_Hit_Points(kHitPoint); },
    Flip_Point_Through_Line_End,
    [] { Place_Attach_Points(kAttach); },
    roofFromBorders,
    roofSheeting,
};

}  // namespace

// The ranges and single values together cover 1 to 16 whatever ZK4F says; 0 or 17 gives false.
bool Plane_Creation_Entry_Built(int entry) {
  return (entry >= kTwoSelectionLines && entry <= kImprint) || entry == kNoOperation ||
         entry == kTexture || entry == kHatchAngle || entry == kCornerStrip || entry == kRoof ||
         entry == kLifts || (entry >= kHitPoints && entry <= kAttachPoints) || entry == kSheeting ||
         entry == kUnfold;
}

void Plane_Creation_List(int& status) {
  int longList = 0;
  Get_Misc_Int("ZK4F", longList, 0);
  // Any non-zero setting, even a negative one, gives the long list.
  const int count = longList != 0 ? kLongList : kShortList;
  int choice = 0;
  Choose_Option(choice, kFirstOption, count, status, kTitle);
  // choice starts at 0, so a list that sets nothing runs nothing. Testing against count rather
  // than the table size also keeps entry 12 from running while the short list is shown.
  if (status >= kCancelled || choice < 1 || choice > count) return;
  kEntries[choice - 1]();
}
