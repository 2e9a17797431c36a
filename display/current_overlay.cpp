/*
 * Draws markers over symbols, plane centroids, dimension points or curve points, where a second
 * drawing takes the first one off. Show_Current_Overlay compares the pointer's place with the
 * clean flag and, when they disagree, lets drawOverlay run the marking pass for the current
 * overlay kind. A pass opens with beginPass, marks its entities and closes with endPass, which
 * flips the clean flag. The flag is thus right only if endPass runs once for each beginPass that
 * returned true, and not after one that returned false.
 */
#include "display/current_overlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/output_areas.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/appear_symbols.h"
#include "display/curve_draw_state.h"
#include "display/curve_points.h"
#include "display/curve_transform.h"
#include "display/drawing_state_saves.h"
#include "display/link_blink.h"
#include "display/menu_view_commands.h"
#include "display/plane_measurement.h"
#include "display/regeneration.h"
#include "display/view_commands.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "display/viewports.h"
#include "geometry/view_extents.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/point_markers.h"
#include "graphics/world_coordinates.h"
#include "links/hot_link_mode.h"
#include "links/link_actions.h"
#include "links/link_zoom.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Current_Overlay_State_Record, Current_Overlay_State);

using namespace yv::overlay;

namespace {

constexpr int kDrawingArea = 1;
constexpr int kMarkerPen = 2;
constexpr int kSquareWithCross = 1, kSquare = 2, kCross = 0;
constexpr int kDeviceAsIs = -1;
constexpr int kAnySymbol = 75;
constexpr int kPlainPlane = -999;
constexpr int kPairedDimension = 3;
// From 7 rows on, the six picks of a long curve are all different: 7 rows give 1, 2, 3, 5, 6 and
// 7, while 6 rows would give row 5 twice. Shorter curves have every row tried instead.
constexpr int kShortCurve = 7;
// Link actions in hot-link mode.
constexpr int kFramedLink = 2, kCountedLink = 3, kUnderlinedLink = 4, kSilentLink = 5;
// Statuses of the viewport pick above this end the pass.
constexpr int kLastPickStatus = 2;

// The pass over the current viewport: pen colour 2, the marker list on.
// False when the pass is not to draw.
bool beginPass(bool& limited, bool penSet = true) {
  limited = false;
  if (Count_Active_Viewports() < 2) {
    Select_Output_Area(kDrawingArea);
  } else {
    int& pending = Viewport_Output_State.pendingWindow;
    // A negative pending window cancels this one pass and is reset to 0, so the next pass goes
    // ahead.
    if (pending < 0) {
      pending = 0;
      return false;
    }
    int status = 0;
    Pick_Viewport(status);
    // Leaves before the output is limited to the viewport, so the caller has nothing to undo.
    if (status > kLastPickStatus) return false;
    Limit_To_Current_Viewport(0);
    limited = true;
  }
  if (penSet) {
    Set_Area_Pen_Mode(0);
    Set_Line_Style(0);
    Set_Pen_Colour(kMarkerPen);
  }
  // A count of 0 switches the marker list on and empties it; endPass switches it off again.
  Marker_List.count = 0;
  return true;
}

// Puts pen, line style and marker list back, lifts the viewport limit if beginPass set one, and
// flips the clean flag: 1 becomes 0 when markers went on, 0 becomes 1 when the same pass took them
// off.
void endPass(bool limited) {
  Set_Pen_Colour(0);
  Set_Line_Style(-1);
  Marker_List.count = yv::markers::kListOff;
  if (limited) Limit_To_Current_Viewport(1);
  Current_Overlay_State.clean = Current_Overlay_State.clean != 0 ? 0 : 1;
}

// The device pixel of a model point; false outside the viewport.
bool devicePoint(double x, double y, double z, int& px, int& py) {
  double dx = 0, dy = 0;
  Model_To_Device(x, y, z, dx, dy);
  // Rounding comes before the range test, and both edges count as inside: a pixel equal to the
  // width or height still passes.
  px = Nearest_Int(dx);
  py = Nearest_Int(dy);
  return px >= 0 && py >= 0 && px <= Current_Viewport_Rect.width &&
         py <= Current_Viewport_Rect.height;
}

// Whether symbol s (loaded) falls into the category.
bool inCategory(int s, int category) {
  // A category without a case matches no symbol. This holds for 0 and for kLinksWithoutStep, which
  // the caller must turn into kLinkSymbols first.
  const int kind = Symbol_Kind(s);
  switch (category) {
    case kPlainAndCodes: return kind == 0 || kind == 1;
    case kReferences: return kind == 2 || kind == 3;
    case kAllButBitmaps: return kind >= 0 && kind <= 3;
    case kBitmaps:
    case kBitmapsToo: return kind == 4;
    case kPlainAndBitmaps: return kind == 0 || kind == 1 || kind == 4;
    case kEverySymbol: return true;
    case kLinkSymbols: {
      int hide = 0;
      Appear_Symbol_State(s, hide);
      return hide == 0 && Link_Action_Code(s) != 0;
    }
    case kEditorTexts: return (kind == 0 || kind == 1) && Is_Editor_Text(s) != 0;
    default: return false;
  }
}

// The symbol's view extents in device pixels: left, bottom, right, top.
void deviceBox(int s, int* box) {
  Load_Symbol(s);
  const yv::Extents_Block e = Current.symbol.rec.extents(yv::symbol::kExtents);
  double v[6] = {};
  View_Box_Extents(e.v, v);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  World_To_Device(v[1], v[3], x1, y1);
  World_To_Device(v[0], v[2], x2, y2);
  // Sorting the corners keeps the box in order whichever way the device axes run.
  box[0] = std::min(x1, x2), box[1] = std::min(y1, y2);
  box[2] = std::max(x1, x2), box[3] = std::max(y1, y2);
}

// One qualifying symbol; counted when a slide show plays an action-3 link.
void markSymbol(int s, int& counted) {
  // Only in hot-link mode does the action decide the mark: a frame, an underline, a count without
  // drawing, or nothing. Any other action, and every symbol outside that mode, gets the square
  // with cross at its position.
  if (Link_Mode_Ready() != 0) {
    const int action = Link_Action_Code(s);
    if (action == kCountedLink) {
      ++counted;
      return;
    }
    if (action == kSilentLink) return;
    if (action == kFramedLink || action == kUnderlinedLink) {
      int b[4];
      deviceBox(s, b);
      const int w = b[2] - b[0], h = b[3] - b[1];
      if (action == kFramedLink) {
        // The frame stands off by a tenth of the shorter side: a box of 200 by 50 pixels grows by
        // 5 on each side.
        const int grow = static_cast<int>(std::lround(std::min(0.1 * w, 0.1 * h)));
        draw_rect_dev(b[0] - grow, b[1] - grow, b[2] + grow, b[3] + grow);
      } else {
        const int below = b[1] - static_cast<int>(std::lround(0.1 * h));
        draw_line_dev(b[0], below, b[2], below);
      }
      return;
    }
  }
  double x = 0, y = 0, z = 0;
  Get_Symbol_Position(s, x, y, z);
  int px = 0, py = 0;
  if (devicePoint(x, y, z, px, py)) Draw_Point_Marker(px, py, kDeviceAsIs, kSquareWithCross);
}

// Runs on the decoded category; those not listed here end without a message.
void noneFoundMessage(int category) {
  switch (category) {
    case kPlainAndCodes:
    case kAllButBitmaps:
    case kEverySymbol: Window_Message(kFoundNoneMessage); break;
    case kReferences: Window_Message(kNoReferencesMessage); break;
    case kLinkSymbols: Window_Message(kNoLinksMessage); break;
    case kBitmaps: Window_Message(kNoBitmapsMessage); break;
    default: break;
  }
}

void drawOverlay() {
  switch (Regeneration_State.overlayKind) {
    case kSymbols: {
      int none = 0;
      // Kind 0 repeats the last category and keeps the pass free of messages.
      Mark_Symbols_Of_Kind(0, none);
      break;
    }
    case kDimensionPoints: Mark_Dimension_Points(); break;
    case kPlaneCentroids: Mark_Plane_Centroids(); break;
    case kCurvePoints: Mark_Curve_Points_Overlay(Current_Overlay_State.excludedCurve); break;
    default: break;
  }
}

// The rows of a curve's expansion that are its points.
bool pointRow(int row, const std::vector<int>& numbers) {
  // Rows count from 1 but the numbers vector from 0. A row with point number 0 is not one of the
  // curve's points.
  return numbers[static_cast<std::size_t>(row - 1)] != 0 &&
         !yv::curve_rows::isMarker(Curve_Point_Coords.row(row)[0]);
}

}  // namespace

int Overlay_Hook() { return 0; }

namespace {
yv::Overlay_Observer g_observer = nullptr;
YV_ENGINE_RESET_HOOK([] { g_observer = nullptr; });
}  // namespace

// There is one observer at a time: a new one replaces the last, and nullptr removes it.
void yv::observeOverlayShows(Overlay_Observer observer) { g_observer = observer; }

void Show_Current_Overlay(int mode) {
  Current_Overlay_State_Record& o = Current_Overlay_State;
  // The observer is told before any early return, so it sees calls that draw nothing too.
  if (g_observer != nullptr) g_observer(mode);
  if (Refsym_Level() != 0) return;
  if (Regeneration_State.overlayKind == kNone) {
    o.clean = 1;
    return;
  }
  if (mode == kCommandBegins) {
    // The overlay is on the screen, and drawing it once more removes it.
    if (o.clean == 0) drawOverlay();
    return;
  }
  // After a regeneration the overlay counts as gone, so it is drawn afresh if the pointer is
  // inside and left alone if not.
  if (mode == kAfterRegeneration) o.clean = 1;
  const bool inside = Pointer_In_View() != 0;
  // Draws in two cases: pointer inside with no overlay shown, which puts it on, and pointer
  // outside with it shown, which takes it off. In the other two the screen is already right.
  if (inside == (o.clean == 1)) drawOverlay();
}

void Mark_Symbols_Of_Kind(int kind, int& result) {
  Current_Overlay_State_Record& o = Current_Overlay_State;
  result = 0;
  if (Link_Zoom_State() == 1 && Link_Mode_Ready() != 0) return;
  o.noneFound = 0;
  Rubber_Band_Off();
  o.marked = o.hidden = 0;
  int category = std::abs(kind);
  if (category == 0) category = o.lastCategory;
  // The value is stored before it is decoded, so a later call with kind 0 repeats the quiet,
  // count-only or stepless form as well.
  o.lastCategory = category;
  const bool stepAfter = category != kLinksWithoutStep;
  if (category == kLinksWithoutStep) category = kLinkSymbols;
  bool messages = true, countOnly = false;
  // Values above 9800 are offsets from 10000: 10003 gives category 3 without messages, and 9936
  // gives -64, which means category 64, counted but not drawn.
  if (category > kQuietFrom) {
    category -= kQuietOffset;
    messages = false;
    if (category < 0) {
      category = -category;
      countOnly = true;
    }
  }
  int counted = 0;
  // During a journal replay no symbol is visited: the counts stay 0, result stays 0 and no
  // transition step follows.
  if (Journal.replaying == 0) {
    bool limited = false;
    // Counting alone skips beginPass, so neither the pen nor the clean flag is touched. If
    // beginPass refuses, the loop still fills the marked and hidden counts.
    const bool drawing = countOnly || beginPass(limited);
    int first = 0, last = 0;
    Kind_Number_Range(yv::kSymbolClass, first, last);
    for (int s = std::max(first, 1); s <= last; ++s) {
      Load_Symbol(s);
      if (Current.symbol.rec.w[yv::symbol::kCode] == 0 || !inCategory(s, category)) continue;
      if (Is_Entity_Hidden(kAnySymbol, s) != 0) {
        ++o.hidden;
        continue;
      }
      ++o.marked;
      if (drawing && !countOnly) markSymbol(s, counted);
    }
    if (drawing && !countOnly) {
      endPass(limited);
      flushg();
    }
    // The noneFound flag is set for a repeated category too, but the message and result 1 are kept
    // for calls that name a kind.
    if (o.marked == 0) {
      o.noneFound = 1;
      if (kind != 0 && messages) noneFoundMessage(category);
      if (kind != 0) result = 1;
    }
  }
  if (category == kLinkSymbols && stepAfter && Link_Mode_Ready() != 0 && counted > 0) {
    // The clean flag is read after endPass has flipped it: nonzero means this pass took the
    // markers off, so the step stops the transition. A negative kind stops it in either case.
    const bool removing = o.clean != 0 || kind < 0;
    Transition_Image_Step(removing ? yv::link_blink::kStopAgain : yv::link_blink::kStart);
  }
  flushg();
}

void Mark_Plane_Centroids() {
  bool limited = false;
  if (!beginPass(limited)) return;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kPlaneClass, first, last);
  for (int p = std::max(first, 1); p <= last; ++p) {
    if (Is_Entity_Hidden(yv::kPlaneClass, p) != 0) continue;
    Load_Plane(p);
    // Planes at or below the generated base are passed over, except those holding -999.
    if (Current.plane.rec.w[yv::plane::kKindHatch] <= yv::plane::kGeneratedBase &&
        Current.plane.rec.w[yv::plane::kKindHatch] != kPlainPlane)
      continue;
    const yv::Extents_Block e = Current.plane.rec.extents(yv::plane::kExtents);
    // Extents hold the maximum before the minimum, so a maximum below its minimum marks an empty
    // box, and the plane is skipped.
    if (e.v[0] < e.v[1] || e.v[2] < e.v[3]) continue;
    double area = 0, perimeter = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, cx = 0, cy = 0, cz = 0,
           volume = 0;
    int count = 0, status = 0;
    Plane_Section_Properties(p, 0.0, area, count, perimeter, sx, sy, ixx, iyy, cx, cy, cz, volume,
                             status);
    if (status != 0 || area == 0.0) {
      // Without an area there is no centroid: the centre of the extents box
      // stands in for it.
      cx = 0.5 * (e.v[0] + e.v[1]);
      cy = 0.5 * (e.v[2] + e.v[3]);
      cz = 0.5 * (e.v[4] + e.v[5]);
    }
    int px = 0, py = 0;
    if (devicePoint(cx, cy, cz, px, py)) Draw_Point_Marker(px, py, kDeviceAsIs, kSquare);
  }
  endPass(limited);
  flushg();
}

void Mark_Dimension_Point_Pair(int d) {
  Load_Dimension(d);
  const int firstPoint = Current.dimension.rec.w[yv::dimension::kFirstPoint];
  const int secondPoint = Current.dimension.rec.w[yv::dimension::kSecondPoint];
  // Only the low 16 bits give the type: a word of 0x20003 counts as type 3.
  const int type = Current.dimension.rec.w[yv::dimension::kKind] & 0xFFFF;
  if (firstPoint > 0) Mark_Point_By_Number(firstPoint, kMarkerPen, kCross);
  // The second word is taken as a point number only for type 3 and only below the point code
  // limit.
  if (type == kPairedDimension && secondPoint > 0 && secondPoint < yv::dimension::kPointCodeLimit)
    Mark_Point_By_Number(secondPoint, kMarkerPen, kCross);
}

void Mark_Dimension_Points() {
  bool limited = false;
  // The pen set-up is left out because each Mark_Point_By_Number call is given its pen.
  if (!beginPass(limited, false)) return;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kDimensionClass, first, last);
  for (int d = std::max(first, 1); d <= last; ++d)
    if (Is_Entity_Hidden(yv::kDimensionClass, d) == 0) Mark_Dimension_Point_Pair(d);
  endPass(limited);
}

void Mark_Curve_Points(int curve, int all) {
  if (Is_Entity_Hidden(yv::kCurveClass, curve) != 0) return;
  // Both branches below pass their points through Apply_Transform_10, so the curve's transform is
  // set before either runs.
  Set_Curve_Transform(curve);
  if (Curve_Has_Scratch_Points(curve)) {
    // Generated rows are not the user's points: mark the chain's own points.
    for (int p : yv::curveChainPoints(curve)) {
      double x = 0.0, y = 0.0, z = 0.0;
      Get_Point_Xyz(p, x, y, z);
      Apply_Transform_10(x, y, z);
      Mark_Point(x, y, z, kMarkerPen, kCross);
    }
    return;
  }
  int count = 0, kind = 0;
  Get_Curve_Points(curve, count, kind);
  if (count <= 0) return;
  std::vector<int> numbers(static_cast<std::size_t>(count));
  Copy_Curve_Point_Numbers(count, numbers.data());
  std::vector<int> rows;
  if (all == 0 && count >= kShortCurve) {
    // With 20 rows a third is 6, and the picks are rows 1, 2, 7, 13, 19 and 20.
    const int third = count / 3;
    rows = {1, 2, third + 1, 2 * third + 1, count - 1, count};
  } else {
    for (int r = 1; r <= count; ++r) rows.push_back(r);
  }
  for (int r : rows) {
    // Past break rows, markers and generated rows to the next point.
    while (r <= count && !pointRow(r, numbers)) ++r;
    // No point row follows this pick, so it gets no marker and no row past the end is read.
    if (r > count) continue;
    double x = Curve_Point_Coords.row(r)[0], y = Curve_Point_Coords.row(r)[1],
           z = Curve_Point_Coords.row(r)[2];
    Apply_Transform_10(x, y, z);
    int px = 0, py = 0;
    if (devicePoint(x, y, z, px, py)) Draw_Point_Marker(px, py, kDeviceAsIs, kSquare);
  }
}

// One pass spans all the curves, so the clean flag flips once and not once per curve.
void Mark_Curve_Points_Overlay(int excluded) {
  bool limited = false;
  if (!beginPass(limited)) return;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kCurveClass, first, last);
  for (int c = std::max(first, 1); c <= last; ++c)
    if (c != excluded) Mark_Curve_Points(c, 0);
  endPass(limited);
}

// The clean flag is not changed here, so a caller that needs it to follow must see to that itself.
void Mark_Other_Curves(int excluded) {
  int first = 0, last = 0;
  Kind_Number_Range(yv::kCurveClass, first, last);
  for (int c = std::max(first, 1); c <= last; ++c)
    if (c != excluded) Mark_Curve_Points(c, 0);
}

int Is_Editor_Text_Block(int s) { return Is_Editor_Text(s); }

// Stops at the first dimension that uses the point. The search loads records into
// Current.dimension, so whatever was loaded there before is lost. Point 0 must not be asked for,
// since it would match a free record.
void Point_Free_Of_Dimensions(int p, int& result) {
  result = 1;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kDimensionClass, first, last);
  for (int d = std::max(first, 1); d <= last; ++d) {
    Load_Dimension(d);  // a free record has first point 0 and matches no point
    const int* w = Current.dimension.rec.w;
    const int type = w[yv::dimension::kKind] & 0xFFFF;
    if (w[yv::dimension::kFirstPoint] == p ||
        (type == kPairedDimension && w[yv::dimension::kSecondPoint] == p)) {
      result = 0;
      return;
    }
  }
}
