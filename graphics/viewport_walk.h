#pragma once
// The viewports an entity is drawn into, walked in turn: the drawing area
// alone while fewer than two are targets, otherwise each layout viewport that
// is on, with its output area selected. The output area in force before the
// walk is selected again afterwards.
#include "console/output_areas.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"

namespace yv {

inline constexpr int kLayoutViewports = 4;

// The pixel size of the output area being drawn in.
void outputAreaSize(int area, int& width, int& height);

// visit(k, area) for each viewport; with onlyCurrentTarget a viewport other
// than the single named target window is passed over.
template <class Visit>
void forEachDrawingViewport(Visit visit, bool onlyCurrentTarget = false) {
  const int remembered = Get_Output_Area();
  const int targets = Viewport_Output_State.drawingTarget;
  if (targets < 2) {
    visit(1, 1);
    return;
  }
  for (int k = 1; k <= targets && k <= kLayoutViewports; ++k) {
    if (Viewport_Layout.onFlags[k] < 1) continue;
    const int area = k + kViewportWindowBase;
    Select_Output_Area(area);
    if (onlyCurrentTarget && Viewport_Output_State.singleTarget > 0 &&
        Viewport_Output_State.currentWindow != area)
      continue;
    visit(k, area);
  }
  Select_Output_Area(remembered);
}

}  // namespace yv
