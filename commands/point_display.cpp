/*
 * Switches point markers on and off around picks, keeping a single saved copy of the display word.
 * A switch-on therefore needs its switch-off before the next one, or the saved word is
 * overwritten.
 */
#include "commands/point_display.h"

#include "base/engine_reset.h"
#include "commands/point_commands.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/visibility.h"
#include "graphics/pen_state.h"
#include "graphics/point_markers.h"
#include "shell/engine_start.h"

YV_ENGINE_RECORD(Point_Display_Record, Point_Display);

namespace {
constexpr int kXorMode = 2;
}  // namespace

int Point_Display_Suppressed() { return Misc_Options.NoAutoDrawPts != 0 ? 1 : 0; }

void Show_Points_Mode(int n) {
  if (n < 1) {
    Point_Display.markers = 0;
    Pen_State.pointMarkers = Point_Display.savedWord;
    return;
  }
  // Saved ahead of the suppression check, so a closing call with 0 restores the right word even
  // when nothing was drawn.
  Point_Display.savedWord = Pen_State.pointMarkers;
  if (Point_Display_Suppressed() != 0 && n != 1) {
    Point_Display.markers = 0;
    return;
  }
  Pen_State.pointMarkers = 0;
  Point_Display.markers = 1;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p)
    if (Is_Entity_Hidden(yv::kPointClass, p) == 0)
      Mark_Point_By_Number(p, kXorMode, yv::markers::kCross);
}
