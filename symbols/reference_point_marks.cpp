// The drawing's reference points (at most two, kept with its counts block)
// marked with a crossed square; the reference-point command marks them in
// the background pen to erase them before it takes new ones.
#include <algorithm>

#include "database/records.h"
#include "files/loaded_settings.h"
#include "graphics/point_markers.h"
#include "symbols/symbol_drawing.h"

void Mark_Reference_Points(int pen) {
  namespace st = yv::settings;
  // The count comes with the drawing file: never more points than are kept.
  const int count =
      std::clamp<int>(Drawing_Counts.w[st::kReferenceCountWord], 0, st::kReferencePoints);
  for (int i = 0; i < count; ++i) {
    const int r = yv::counts::kRealReferencePoints + 3 * i;
    Mark_Point(Drawing_Counts.real(r), Drawing_Counts.real(r + 1), Drawing_Counts.real(r + 2), pen,
               yv::markers::kSquareWithCross);
  }
}
