#include "display/pick_hints.h"

#include "display/current_overlay.h"
#include "display/regeneration.h"

using namespace yv::overlay;

namespace {

// Whatever overlay is on the screen goes, and the overlay kind is cleared.
void removeOverlay() {
  Show_Current_Overlay(kCommandBegins);
  Regeneration_State.overlayKind = kNone;
  Current_Overlay_State.clean = 1;
}

// The kind becomes the overlay, shown now when the pointer is in the view.
void showOverlay(int kind) {
  removeOverlay();
  Regeneration_State.overlayKind = kind;
  Show_Current_Overlay(kPointerMoved);
}

// The second call of a pair removes what the first showed.
void toggle(int kind) {
  if (Regeneration_State.overlayKind == kind)
    removeOverlay();
  else
    showOverlay(kind);
}

}  // namespace

void Show_Curve_Hint(int curve) {
  if (Regeneration_State.overlayKind != kCurvePoints) Current_Overlay_State.excludedCurve = curve;
  toggle(kCurvePoints);
}

void Show_Plane_Hints(int frame) {
  if (frame != 0)
    showOverlay(kPlaneCentroids);
  else if (Regeneration_State.overlayKind == kPlaneCentroids)
    removeOverlay();
}

void Show_Dimension_Hints() { toggle(kDimensionPoints); }
