// Edge facets: the lines of the drawing taken as 2-point facets, every
// other drawn segment routed to them while the edge extraction draws, and
// the store of one edge facet.
#include <algorithm>
#include <cmath>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/style_words.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/curve_ranges.h"
#include "display/dimension_ranges.h"
#include "display/draw_switches.h"
#include "display/entity_drawing.h"
#include "display/entity_ranges.h"
#include "geometry/view_projection.h"
#include "graphics/pen_moves.h"
#include "solids/facet_extraction.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"
#include "solids/model_output.h"
#include "solids/model_writers.h"

namespace {

using namespace yv::facets;

constexpr unsigned kEdgeStyleMark = 0xFFFFu;  // upper half of a line's style word
// A fraction of the overall depth range: a range of 5000 shifts an edge by 0.005.
constexpr double kEdgeLift = 1e-6;

// The style word of the edge being stored (a line's, or the drawers' current
// attribute word for drawn segments).
int edgeStyle = 0;

int first(int cls) { return std::max(Drawing_Counts.first(cls), 1); }
int last(int cls) { return Drawing_Counts.highest(cls); }

bool edgeLine(int style, int layerWord) {
  // The cast to unsigned makes the shift fill with zeros, so a negative style word still compares
  // correctly with the mark. A negative layer word, its top bit set, makes the line an edge
  // whatever its style.
  return (static_cast<unsigned>(style) >> 16) == kEdgeStyleMark || layerWord < 0;
}

void substitutePen(int& style) {
  const Instance_Pen_Substitution_Record& s = Instance_Pen_Substitution;
  if (s.flag == 0) return;
  Set_Style_Bits(style, s.pen);
}

// Every drawn curve, circle, symbol, dimension and plane outline as edges.
// The facets are of the whole drawing: no entity is left out for lying
// outside the window on the screen.
void drawnGeometryAsEdges() {
  // While this is set, Store_Edge_Facet takes the style from the drawers' current attribute word
  // instead of edgeStyle. It must be cleared again after the last drawer.
  Facet_Collection.extractingEdges = 1;
  Pen_Moves_State.solidText = 1;
  // The caller's setting is saved and put back, while the two marks above simply return to 0.
  const int windowTest = Draw_Switches.drawWithoutWindowTest;
  Draw_Switches.drawWithoutWindowTest = 1;
  int interrupt = 0, status = 0;
  Draw_Curve_Range(first(yv::kCurveClass), last(yv::kCurveClass), status);
  Draw_Circle_Range(first(yv::kCircleClass), last(yv::kCircleClass), interrupt);
  // Symbols are drawn one at a time, so the hidden test is made here.
  for (int n = first(yv::kSymbolClass); n <= last(yv::kSymbolClass); ++n)
    if (Is_Entity_Hidden(yv::kSymbolClass, n) == 0) Draw_Symbol_Entity(n, 0);
  Draw_Dimension(first(yv::kDimensionClass), last(yv::kDimensionClass), status);
  Draw_Plane_Range(first(yv::kPlaneClass), last(yv::kPlaneClass), interrupt);
  Draw_Switches.drawWithoutWindowTest = windowTest;
  Pen_Moves_State.solidText = 0;
  Facet_Collection.extractingEdges = 0;
}

}  // namespace

void Extract_Line_Edges(int firstLine) {
  if (Model_Output_Switches.noEdges != 0) return;
  for (int n = std::max(firstLine, 1); n <= last(yv::kLineClass); ++n) {
    if (Is_Entity_Hidden(yv::kLineClass, n) != 0) continue;
    int style = 0, layerWord = 0;
    yv::readLineAttrs(n, style, layerWord);
    if (!edgeLine(style, layerWord)) continue;
    int p1 = 0, p2 = 0;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    Get_Line_Ends(n, p1, p2, x1, y1, z1, x2, y2, z2);
    if (p1 <= 0) continue;
    edgeStyle = style;
    // An active model writer gets the model points as they are: no pen substitution, view
    // transform or clipping.
    if (Model_Output_State.active != 0) {
      Write_Edge_Facet(x1, y1, z1, x2, y2, z2);
      continue;
    }
    substitutePen(edgeStyle);
    Store_Edge_Facet(x1, y1, z1, x2, y2, z2, 0);
  }
  // Runs even when no line qualified as an edge.
  drawnGeometryAsEdges();
}

void Store_Edge_Facet(double x1, double y1, double z1, double x2, double y2, double z2,
                      int inView) {
  // Tested here as well as in Extract_Line_Edges, since this function can be called directly.
  if (Model_Output_Switches.noEdges != 0) return;
  if (Model_Output_State.active != 0) {
    Write_Edge_Facet(x1, y1, z1, x2, y2, z2);
    return;
  }
  if (inView == 0) {
    View_Transform_Point(x1, y1, z1);
    View_Transform_Point(x2, y2, z2);
  }
  int r = 0;
  // Clipping comes after the view transform because it works on view coordinates; r = 0 drops the
  // edge before any number is used up.
  Clip_Behind_Eye(x1, y1, z1, x2, y2, z2, r);
  if (r == 0) return;
  const Facet_Extents& o = Facet_Stores.overall;
  // Extents with the maximum below the minimum are still empty; the range is then 0 and the edge
  // is not shifted.
  const double range = o.depthMax >= o.depthMin ? o.depthMax - o.depthMin : 0.0;
  const double eps = kEdgeLift * std::fabs(range);
  if (Facet_Collection.depthFirstTime != 0) {
    // The first edge stored while the mark is set fixes the reference from its smaller depth,
    // before the shift; later edges keep it.
    Facet_Collection.depthReference = std::min(z1, z2);
    Facet_Collection.depthFirstTime = 0;
  }
  z1 += eps;
  z2 += eps;
  // All records of this edge go under k, so the facet count is raised only at the end.
  const int k = Facet_Stores.facetCount;
  const int firstPoint = Facet_Stores.nextPoint;
  const double a[4] = {x1, y1, z1, kVisibleEdge}, b[4] = {x2, y2, z2, kVisibleEdge};
  // The two points take consecutive numbers: from nextPoint 41 they are 41 and 42, and lastLast
  // becomes 42.
  Put_Facet_Record(kPoints, Facet_Stores.nextPoint++, a);
  Put_Facet_Record(kPoints, Facet_Stores.nextPoint++, b);
  const int style = Facet_Collection.extractingEdges != 0 ? Current.attrStyleWord : edgeStyle;
  Put_Facet_Head(k, firstPoint, style);
  Facet_Stores.lastFirst = firstPoint;
  Facet_Stores.lastLast = Facet_Stores.nextPoint - 1;
  Facet_Stores.lastCount = kEdgeCount;
  const double centre[4] = {(x1 + x2) / 2, (y1 + y2) / 2, (z1 + z2) / 2, 0};
  Put_Facet_Record(kCentres, k, centre);
  // Two points define no plane, so every edge gets the same one, with its normal along z.
  const double plane[4] = {0, 0, 1, 0};
  Put_Facet_Record(kPlanes, k, plane);
  Facet_Extents e = Empty_Facet_Extents();
  // Depth extents are kept relative to the reference: with a reference of 120, depths 120 and 150
  // give 0 to 30, plus the shift.
  const double ref = Facet_Collection.depthReference;
  Extend_Facet_Extents(e, x1, y1, z1 - ref);
  Extend_Facet_Extents(e, x2, y2, z2 - ref);
  e.facet = static_cast<float>(k);
  Put_Facet_Extents(k, e);
  ++Facet_Stores.facetCount;
}
