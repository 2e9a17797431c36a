// Dimensions drawn: the range drawer of the regeneration (in the current
// output area, hidden and free ones left out) and one dimension in every
// viewport.
#include <cstdlib>

#include "attributes/session_flags.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "display/dimension_ranges.h"
#include "display/display_state.h"
#include "display/dimension_drawing.h"
#include "display/entity_drawing.h"
#include "display/viewport_drawing.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_settings.h"

namespace dim = yv::dimension;

namespace {

constexpr unsigned kBit31 = 1u << yv::layer_word::kBit31;

// Draws dimension n and keeps the extents the drawing found.
void drawOne(int n, int storeMode) {
  // Stays 0 unless Generate_Dimension reports otherwise; the line after the call tests it.
  int status = 0;
  Generate_Dimension(n, storeMode, status);
  // Generate_Dimension gets n with its sign, but the record is put back under the positive number,
  // and only when the status says the dimension was drawn.
  if (status == yv::dimension_draw::kDrawn) Put_Dimension(std::abs(n));
}

}  // namespace

// Walks up from first to last only when last is not negative and the drawing order is 1; otherwise
// down from the absolute value of last to first. With first 1 and last -5 it visits 5, 4, 3, 2, 1.
void Draw_Dimension(int first, int last, int& status) {
  status = 0;
  const bool upwards = last >= 0 && Session_Flags.drawingOrder == 1;
  const int from = upwards ? first : std::abs(last), to = upwards ? last : first;
  const int step = upwards ? 1 : -1;
  for (int n = from; upwards ? n <= to : n >= to; n += step) {
    if (n < 1) continue;
    Load_Dimension(n);
    const Dimension_Record& r = Current.dimension.rec;
    const int kind = r.w[dim::kKind] & 0xffff;
    // A dimension with no first point is passed over unless it is a bearing, which then also
    // bypasses the point test below.
    if (r.w[dim::kFirstPoint] < 1 && kind != yv::dimension_kind::kBearing) continue;
    const int layer = r.w[dim::kLayer];
    if (Display_State.bit31Filter != 0 && (static_cast<unsigned>(layer) & kBit31) == 0) continue;
    if (Is_Style_Layer_Hidden(r.w[dim::kStyle] & 0xffff, layer) != 0) continue;
    if (r.w[dim::kFirstPoint] >= 1 && Point_Exists(r.w[dim::kFirstPoint]) != 0) continue;
    int interrupt = 0;
    // Polled after the filters and before the drawing, so on an interrupt the dimension at hand is
    // not begun.
    Check_Interrupt(interrupt);
    if (interrupt != 0) {
      status = 1;
      break;
    }
    drawOne(n, 0);
  }
}

void Redraw_Dimension(int n, int colour) {
  const int number = std::abs(n);
  if (number < 1 || number > Drawing_Counts.highest(yv::kDimensionClass)) return;
  yv::drawInEachViewport([&] {
    // Set and put back to 0 inside the callback, so the colour surrounds the drawing on every run
    // of it.
    Set_Pen_Colour(colour);
    drawOne(n, 0);
    Set_Pen_Colour(0);
  });
}

void Regenerate_Dimension_Stored(int n) {
  yv::drawInEachViewport([&] { drawOne(n, 1); });
}
