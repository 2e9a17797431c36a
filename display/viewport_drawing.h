#pragma once
// A single entity drawn once in each viewport that is on: the drawing
// target is one viewport while it draws, the viewport count and the output
// area are put back afterwards.
#include "display/view_tables.h"
#include "graphics/viewport_walk.h"

namespace yv {

template <class Draw>
void drawInEachViewport(Draw draw) {
  const int targets = Viewport_Output_State.drawingTarget;
  forEachDrawingViewport([&](int, int) {
    Viewport_Output_State.drawingTarget = 1;
    draw();
  });
  Viewport_Output_State.drawingTarget = targets;
}

}  // namespace yv
