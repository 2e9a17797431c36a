#include "base/pending.h"
#include "display/entity_ranges.h"

// The range drawers are not built yet: nothing is drawn.
void Draw_Line_Range(int /*first*/, int /*last*/, int /*k*/, int& interrupt) {
  YV_PENDING();
  interrupt = 0;
}
void Draw_Circle_Range(int /*first*/, int /*last*/, int& interrupt) {
  YV_PENDING();
  interrupt = 0;
}
void Draw_Plane_Range(int /*first*/, int /*last*/, int& interrupt) {
  YV_PENDING();
  interrupt = 0;
}
void Clear_Line_Drawn_Marks(int /*first*/, int /*last*/) { YV_PENDING(); }
void Clear_Circle_Drawn_Marks(int /*first*/, int /*last*/) { YV_PENDING(); }
