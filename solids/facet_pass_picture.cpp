// The presentation of the shaded picture: directly on the screen, or drawn
// off-screen with the drawing over it and shown through the current screen
// transition.
#include "console/output_areas.h"
#include "display/regeneration.h"
#include "geometry/zbuffer.h"
#include "graphics/device_output.h"
#include "graphics/pen_state.h"
#include "links/screen_transitions.h"
#include "solids/facet_pass_steps.h"

namespace {
constexpr int kDrawOverMode = 1;  // a full redraw without the axes icon
constexpr int kThroughTransition = 0;
}  // namespace

void Facet_Pass_Draw_Over() { Regenerate_Display(kDrawOverMode); }

void Facet_Pass_Offscreen_Picture(bool drawingOver, int savedArea) {
  Select_Output_Area(yv::area::kOffscreen);
  Clear_Output_Area(yv::area::kOffscreen);
  Show_ZBuffer_Image();
  if (drawingOver) Facet_Pass_Draw_Over();
  Show_With_Transition(kThroughTransition);
  Select_Output_Area(savedArea);
}

void Facet_Pass_Flush() { flushg(); }
void Facet_Pass_Restore_Attributes() { Restore_Attributes(); }
