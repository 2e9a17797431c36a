// The view an import of viewports ends on: the current layout's drawing
// whole, the drawing whole, or the window of the file's active viewport.
#include "database/clear_drawing.h"
#include "database/records.h"
#include "display/menu_view_commands.h"
#include "display/zoom_pan.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_viewports.h"

namespace {

namespace vp = yv::viewports;

constexpr int kNoZoomWord = 0, kFitBox = -3;
// The words of the kept active view.
constexpr int kCentre = 0, kHeight = 2, kAspect = 3;

}  // namespace

void Dxf_Show_Result() {
  Dxf_Set_Drawing_Off(0);
  const Dxf_Import_State_Record& s = Dxf_Import_State;
  if ((s.layoutMode & vp::kEndOnLayout) != 0) {
    if (Dxf_Viewport_Table.composed == 0) {
      Clear_Drawing(yv::clear::kInteractive);
      Dxf_Load_Layout();
    }
    yv::dxfZoomExtents();
    return;
  }
  if (s.finalViewMode == 1) {
    yv::dxfZoomExtents();
    return;
  }
  const double* v = Dxf_Header_Step.activeView;
  const double half = v[kHeight] / 2;
  const double halfWidth = half * v[kAspect];
  if (!(half > 0) || !(halfWidth > 0)) {
    yv::dxfZoomExtents();
    return;
  }
  const double box[6] = {v[kCentre] - halfWidth - Current.pointX,
                         v[kCentre] + halfWidth - Current.pointX,
                         v[kCentre + 1] - half - Current.pointY,
                         v[kCentre + 1] + half - Current.pointY,
                         0,
                         0};
  Zoom_To_Box(box, kNoZoomWord, kFitBox);
}
