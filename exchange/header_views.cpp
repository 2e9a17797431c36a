// The drawing's saved view handed to the engine: the *ACTIVE viewport's
// values as twelve words, and the view kept for the end of the import
// (never during an external reference's pass, whose view is not shown).
#include <cmath>

#include "exchange/block_definitions.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/xref_list.h"

namespace {

// The words of the view: centre x and y, height, aspect ratio, direction,
// target, twist and the model-view flag.
enum View_Word {
  kCentre = 0,
  kHeight = 2,
  kAspect = 3,
  kDirection = 4,
  kTarget = 7,
  kTwist = 10,
  kModelView = 11
};
constexpr int kExists = 2, kThreeD = 1;

}  // namespace

void rdwg_view_values(double (&values)[12], int& found) {
  const Rdwg_Active_View_Record& a = Rdwg_Active_View;
  values[kCentre] = a.centre[0];
  values[kCentre + 1] = a.centre[1];
  values[kHeight] = a.height;
  values[kAspect] = a.aspect;
  for (int i = 0; i < 3; ++i) {
    values[kDirection + i] = a.direction[i];
    values[kTarget + i] = a.target[i];
  }
  values[kTwist] = a.twist;
  values[kModelView] = a.modelView;
  found = a.found;
}

void Dxf_Active_View() {
  if (Dxf_Import_State.xrefTranslating != 0 || Dxf_Header_Step.xrefPass != 0) return;
  Dxf_Header_Step_Record& h = Dxf_Header_Step;
  int found = 0;
  rdwg_view_values(h.activeView, found);
  h.activeViewFlags = 0;
  if (found == 0) return;
  h.activeViewFlags = kExists;
  // A view along the z axis is a plan; any other direction a 3D view.
  const double* d = &h.activeView[kDirection];
  if (d[0] != 0.0 || d[1] != 0.0) h.activeViewFlags |= kThreeD;
  h.viewTwist = h.activeView[kTwist];
}
