// The export's viewports: the active viewport of the tables, and after the
// entities, for a drawing with clipped references, the paper-space
// viewports: one for the whole window, one for each clipped reference.
#include <cmath>

#include "database/entities.h"
#include "database/records.h"
#include "exchange/dxf_export.h"
#include "exchange/export_setup.h"
#include "exchange/export_tables.h"
#include "exchange/export_tables_plan.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"

namespace {

namespace et = yv::export_tables;
namespace sym = yv::symbol;
constexpr int kCurrentLayer = -1, kFramePen = 7;

// Viewport k's symbol: the (k - 1)th clipped reference; 0 when none.
int referenceOfViewport(int number) {
  // Viewport 2 maps to index 0 of the list; viewport 1 and numbers past the last reference give 0.
  const std::vector<int> refs = et::clippedReferenceSymbols();
  const int i = number - 2;
  return i >= 0 && i < static_cast<int>(refs.size()) ? refs[i] : 0;
}

}  // namespace

// The view is that of the first clipped reference when the export has one, else the drawing
// window.
void Write_Active_Viewport() {
  double minimum[3], maximum[3];
  et::extentsCorners(minimum, maximum);
  double cx = 0, cy = 0, height = 0, aspect = 1;
  const std::vector<int> refs = Dxf_Output_State.hasClippedReferences != 0
                                    ? et::clippedReferenceSymbols()
                                    : std::vector<int>{};
  if (!refs.empty()) {
    const et::Reference_View v = et::referenceView(et::symbolRecord(refs.front()));
    cx = v.viewCentre[0];
    cy = v.viewCentre[1];
    height = v.viewHeight;
    // A frame of no height would divide by zero, so its aspect is 1; a frame of 20 by 10 gives 2.
    aspect = v.height != 0 ? v.width / v.height : 1;
  } else {
    const et::World_Window w = et::drawingWindow();
    cx = w.centre[0];
    cy = w.centre[1];
    height = w.height;
    aspect = w.height != 0 ? w.width / w.height : 1;
  }
  wdwg_active_vport(minimum, maximum, cx, cy, height, aspect);
}

// Paper frame and view share one centre at scale 1, so the window appears at its own size and
// place. The layer is the one Write_Layer_Table stored, so that table has to be written first.
void Write_Overall_Viewport(int number, int slot) {
  const et::World_Window w = et::drawingWindow();
  wdwg_viewport(number, w.centre[0], w.centre[1], w.width, w.height, 1.0, w.centre[0], w.centre[1],
                0, 0, Export_Tables_State.currentLayer, slot);
}

// Writes nothing for a number that has no clipped reference.
void Write_Reference_Viewport(int number, int slot) {
  const int n = referenceOfViewport(number);
  if (n == 0) return;
  const Symbol_Record r = et::symbolRecord(n);
  const et::Reference_View v = et::referenceView(r);
  // These values stand for a clip rectangle, which has no curve to take its pen, line type and
  // layer from.
  int pen = kFramePen, lineType = 0, layer = kCurrentLayer;
  const int boundary = r.w[sym::kTie2];
  if (boundary != sym::kClipRectangle) {
    const int curve = boundary - sym::kCurveReferenceBase;
    // The order counts: the curve is loaded into Current, its style and layer words are decoded,
    // and only then are line type, pen and layer read. Read earlier, they would be those of the
    // entity decoded before.
    Load_Curve(curve);
    Decode_Attribute_Word(Current.curve.rec.w[yv::curve::kStyle],
                          Current.curve.rec.w[yv::curve::kLayer]);
    // Export_Line_Type also returns a width, which the viewport does not use.
    double width = 0;
    Export_Line_Type(lineType, width);
    pen = Export_Attributes_State.pen;
    layer = Export_Attributes_State.layer;
  }
  wdwg_viewport(number, v.centre[0], v.centre[1], v.width, v.height, v.viewScale, v.viewCentre[0],
                v.viewCentre[1], pen, lineType, layer, slot);
}

void Export_Layout_Viewports() {
  const int slot = Dxf_Output_State.targetSlot;
  Write_Overall_Viewport(1, slot);
  const int count = static_cast<int>(et::clippedReferenceSymbols().size());
  // Three clipped references give viewports 2, 3 and 4 after the overall viewport 1.
  for (int k = 2; k <= count + 1; ++k) Write_Reference_Viewport(k, slot);
}
