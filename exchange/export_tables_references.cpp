// The clipped reference symbols of a drawing: which they are, the list of
// their boundary curves and where their viewports lie.
#include <cmath>

#include "base/engine_reset.h"
#include "database/paged_store.h"
#include "database/records.h"
#include "exchange/dxf_export.h"
#include "exchange/export_tables.h"
#include "exchange/export_tables_plan.h"
#include "graphics/world_coordinates.h"

YV_ENGINE_RECORD(yv::export_tables::Tables_State_Record, Export_Tables_State);

namespace yv::export_tables {
namespace {

namespace sym = yv::symbol;
constexpr int kSymbolClass = 5;
constexpr int kFrame = sym::kKindWords;  // frame reals x1, x2, y1, y2 (words 30-37)

// Clipped means a symbol with a non-zero code whose second tie word refers to a curve.
bool clippedReference(const Symbol_Record& r) {
  return r.w[sym::kCode] != 0 && Is_Curve_Reference(r.w[sym::kTie2]);
}

// A scale of 0 would put the view at infinity: it counts as 1.
double usableScale(double s) { return s != 0 ? s : 1.0; }

}  // namespace

// Reads into a record of its own instead of Current.symbol, so callers can scan symbols while
// another one is loaded.
Symbol_Record symbolRecord(int n) {
  Symbol_Record r{};
  Get_Store_Record(Stores.symbols, n, r.w);
  return r;
}

// The ascending order matters: viewport numbers and boundary list positions are both counted from
// it.
std::vector<int> clippedReferenceSymbols() {
  std::vector<int> found;
  for (int n = std::max(1, Drawing_Counts.first(kSymbolClass));
       n <= Drawing_Counts.highest(kSymbolClass); ++n)
    if (clippedReference(symbolRecord(n))) found.push_back(n);
  return found;
}

// For a frame with x from 10 to 30 and y from 0 to 12, a symbol at x 4 and an x scale of 2, the
// centre x is 20, the view centre x (20 - 4) / 2 = 8, the view scale 0.5 and the view height 12 /
// 2 = 6.
Reference_View referenceView(const Symbol_Record& r) {
  Reference_View v;
  const double x1 = r.dbl(kFrame), x2 = r.dbl(kFrame + 2);
  const double y1 = r.dbl(kFrame + 4), y2 = r.dbl(kFrame + 6);
  const double xs = usableScale(r.dbl(sym::kWidthRatio)), ys = usableScale(r.dbl(sym::kHeight));
  v.centre[0] = (x1 + x2) / 2;
  v.centre[1] = (y1 + y2) / 2;
  v.width = std::fabs(x2 - x1);
  v.height = std::fabs(y2 - y1);
  v.viewCentre[0] = (v.centre[0] - r.dbl(sym::kPosition)) / xs;
  v.viewCentre[1] = (v.centre[1] - r.dbl(sym::kPosition + 2)) / ys;
  v.viewScale = 1 / xs;
  v.viewHeight = v.height / xs;
  return v;
}

void extentsCorners(double (&minimum)[3], double (&maximum)[3]) {
  for (int j = 0; j < 3; ++j) {
    // Each axis stores its maximum first and its minimum in the next real.
    maximum[j] = Drawing_Counts.real(yv::counts::kRealModelExtents + 2 * j);
    minimum[j] = Drawing_Counts.real(yv::counts::kRealModelExtents + 2 * j + 1);
    // An axis whose maximum lies below its minimum has no extent; it alone becomes 0.
    if (maximum[j] < minimum[j]) minimum[j] = maximum[j] = 0;
  }
}

World_Window drawingWindow() {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Device_To_World(0, 0, x0, y0);
  Device_To_World(Drawing_Area_Geometry.width, Drawing_Area_Geometry.height, x1, y1);
  World_Window w;
  w.centre[0] = (x0 + x1) / 2;
  w.centre[1] = (y0 + y1) / 2;
  w.width = std::fabs(x1 - x0);
  w.height = std::fabs(y1 - y0);
  return w;
}

}  // namespace yv::export_tables

int Has_Clipped_References() {
  return yv::export_tables::clippedReferenceSymbols().empty() ? 0 : 1;
}

void Collect_Boundary_Curves() {
  auto& list = Export_Tables_State;
  // The two leading zeros make a curve's list position equal its reference's viewport number: the
  // first clipped reference is 2, as viewport 1 shows the whole window.
  list.entry.assign(2, 0);
  for (int n : yv::export_tables::clippedReferenceSymbols())
    list.entry.push_back(yv::export_tables::symbolRecord(n).w[yv::symbol::kTie2] -
                         yv::symbol::kCurveReferenceBase);
  // The count is the last valid index, not the size: two references give four entries and a count
  // of 3.
  list.count = static_cast<int>(list.entry.size()) - 1;
}

int Boundary_Curve_Index(int curve) {
  if (Dxf_Output_State.hasClippedReferences == 0) return 0;
  const auto& list = Export_Tables_State;
  // Where two references share a boundary curve, the first position is returned.
  for (int k = 1; k <= list.count; ++k)
    if (list.entry[k] == curve) return k;
  return 0;
}
