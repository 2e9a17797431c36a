// The range drawer of curves: the curves of a range in the drawing order,
// hidden ones and those whose stored extents lie off the view left out.
#include "display/curve_ranges.h"

#include <algorithm>
#include <cstdlib>

#include "attributes/session_flags.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"
#include "display/curve_prefetch.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "graphics/kernel_aliases.h"
#include "graphics/view_window.h"
#include "output/print_view.h"

using namespace yv;

namespace {

constexpr unsigned kBit31 = 1u << layer_word::kBit31;
constexpr double kExtentsUnsetAbove = -1e13;

// 0 off the view, 1 to be drawn clipped, -1 wholly inside.
int seenOnScreen(const Curve_Record& r) {
  if (Draw_Switches.drawWithoutWindowTest != 0 || Print_View_Common.printerOutput != 0)
    return visibility::kInside;
  const Extents_Block box = r.extents(curve::kExtents);
  if (!(box.v[0] > kExtentsUnsetAbove)) return visibility::kPartly;  // never drawn: no extents
  int seen = 0;
  Point_On_Screen(box.v, seen);
  return seen;
}

}  // namespace

void Draw_Curve_Range(int first, int last, int& status) {
  Set_Pen_Colour(0);
  status = 0;
  const bool upwards = last >= 0 && Session_Flags.drawingOrder == 1;
  const int from = upwards ? first : std::abs(last), to = upwards ? last : first;
  const int step = upwards ? 1 : -1;
  const int visibleDefault = Draw_Switches.entityVisible;
  Curve_Draw_State.interruptible = 1;
  for (int n = from; upwards ? n <= to : n >= to; n += step) {
    if (n < 1) continue;
    // The curves ahead on their way to the caches while this one is drawn.
    curveRecordAhead(n + 2 * step);
    curveChainAhead(n + step);
    Load_Curve(n);
    const int style = Current.curve.rec.w[curve::kStyle];
    const int layer = Current.curve.rec.w[curve::kLayer];
    if (style < 0) continue;
    if (Display_State.bit31Filter != 0) {
      if ((static_cast<unsigned>(layer) & kBit31) == 0) continue;
      Display_State.filterStyle = style;
    }
    if (Is_Style_Layer_Hidden(style, layer) != 0) continue;
    Draw_Switches.entityVisible = visibleDefault;
    const int seen = seenOnScreen(Current.curve.rec);
    if (seen == visibility::kOutside) continue;
    if (seen == visibility::kInside) Draw_Switches.entityVisible = 1;
    Redraw_Curve_Status(n, 0, status);
    Draw_Switches.entityVisible = visibleDefault;
    if (status != 0) break;
  }
  Curve_Draw_State.interruptible = 0;
  Display_State.filterStyle = 0;
}
