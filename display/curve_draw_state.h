#pragma once
// The shared state of curve generation: the list of generated rows of the
// curve being expanded (parallel to Curve_Point_List, which holds the point
// number of each row), the modes in which the row stream is asked for
// (drawing, measuring, picking, crossings, entity output), and the path
// division and path collection that the animation and sweep commands read.
#include <vector>

#include "database/word_record.h"

namespace yv::curve_rows {
inline constexpr int kRows = 44250;    // the list's room
inline constexpr int kWarnAt = 44246;  // an append to this many rows warns first
inline constexpr int kFillers = 2;     // zero rows kept after the last row
inline constexpr int kFullMessage = 181, kCapacityMessage = 634;
// Marker rows: x says what follows, y and z are kMarkerYZ.
inline constexpr double kBreak = -1e19;     // lift the pen before the next row
inline constexpr double kArc = -6e19;       // an arc: its centre row, then its end row
inline constexpr double kLargeArc = -7e19;  // the same for more than half a turn
inline constexpr double kMarkerYZ = -1e19;
// How a row's x is read: at or below these a marker, an arc marker, a
// large-arc marker.
inline constexpr double kMarkerFrom = -1e18, kArcFrom = -5e19, kLargeArcFrom = -6.5e19;
inline bool isMarker(double x) { return x <= kMarkerFrom; }
inline bool isArcMarker(double x) { return x <= kArcFrom; }
inline bool isLargeArcMarker(double x) { return x <= kLargeArcFrom; }
}  // namespace yv::curve_rows

// Generated rows of x, y, z numbered from 1 (row r at xyz[3r]).
struct Curve_Point_Coords_Record {
  std::vector<double> xyz =
      std::vector<double>(3 * (yv::curve_rows::kRows + yv::curve_rows::kFillers + 1), 0.0);
  double* row(int r) { return &xyz[3 * static_cast<std::size_t>(r)]; }
  const double* row(int r) const { return &xyz[3 * static_cast<std::size_t>(r)]; }
};
extern Curve_Point_Coords_Record Curve_Point_Coords;

namespace yv::curve_state {
inline constexpr int kMeasure = 0, kDraw = 1;
inline constexpr int kNoCrossing = 0, kLineCrossing = 1, kCircleCrossing = 2;
inline constexpr int kCoarse = 0, kFine = 1;
inline constexpr int kMaxCrossings = 10;
}  // namespace yv::curve_state

struct Curve_Draw_State_Record {
  int draw = yv::curve_state::kDraw;  // 1 draw, 0 measure
  int entityOutput = 0;               // chords become entities (or DXF segments)
  int penDown = 0;                    // the output is drawn only while down
  int colourCode = 0;                 // the curve's line type for the dash pattern
  double previous[3] = {};            // previous raw point (the curve's own coordinates)
  double lastOutput[3] = {};          // last point output as an entity
  double tolerance = 0.0;             // chord tolerance T
  double step = 0.0;                  // chord step of the generators
  int stepMode = yv::curve_state::kCoarse;
  int rows = 0;  // the rows of the curve being generated
  double lastChord = 0.0;
  double length = 0.0;  // measured length
  // Pick: the position in view coordinates and whether a chord passed it.
  int pick = 0;
  double pickX = 0.0, pickY = 0.0;
  int found = 0;
  // Crossings with the line a x + b y + c = 0 or the circle.
  int intersection = yv::curve_state::kNoCrossing;
  double a = 0.0, b = 0.0, c = 0.0;
  double centreX = 0.0, centreY = 0.0, radius = 0.0;
  double previousValue = 0.0;
  int crossings = 0;
  double crossX[yv::curve_state::kMaxCrossings + 2] = {};
  double crossY[yv::curve_state::kMaxCrossings + 2] = {};
  // Points go into the view (through the instance transform) before the
  // crossing and pick tests.
  int instanceView = 0;
  // Output points are appended to the shared plane point list.
  int boundary = 0;
  int boundaryCount = 0;
  // Set by the DXF writer while it exports curves.
  int dxfPolylines = 0;        // curves go out as DXF polylines
  int dxfFineArcs = 0;         // arcs in four times their chords
  double instanceScale = 1.0;  // 1 outside scaled symbol instances
  int perPieceDash = 0;        // the dash pattern is fitted per piece
  int cullingOff = 0;          // pieces are never skipped off the window
  // Set while a range of curves is drawn: the user may stop it. A single
  // curve drawn by a command leaves the input the command waits for alone.
  int interruptible = 0;
  // The drawn curve's extents, widened by every drawn point.
  yv::Extents_Block extents{};
  int extentsOn = 0;
};
extern Curve_Draw_State_Record Curve_Draw_State;

namespace yv::path_division {
inline constexpr int kLists = 2, kEntries = 1000;
inline constexpr int kAtPoint = 0, kEqual = 1, kGrowing = 2, kShrinking = 3;
}  // namespace yv::path_division

// Points placed at set distances along a curve (lists 1 and 2, entries from
// 1), always in the drawing's coordinates.
struct Curve_Path_Division_Record {
  int on = 0;
  // Output points at their own places unless the animation commands ask
  // for spacing: the ruled surface's rails rely on it.
  int mode = yv::path_division::kAtPoint;
  int list = 1;
  double total = 0.0;  // the path's length S
  int entries = 0;     // N
  int lastFilled = 0;
  double x[yv::path_division::kLists + 1][yv::path_division::kEntries + 1] = {};
  double y[yv::path_division::kLists + 1][yv::path_division::kEntries + 1] = {};
  double z[yv::path_division::kLists + 1][yv::path_division::kEntries + 1] = {};
  int set[yv::path_division::kLists + 1][yv::path_division::kEntries + 1] = {};
};
extern Curve_Path_Division_Record Curve_Path_Division;

namespace yv::path_collection {
inline constexpr int kEntries = 5000;
inline constexpr int kWeightAttribute = 21;
}  // namespace yv::path_collection

// The points of a polyline collected for an animation path or a sweep:
// next is the next entry (0 off); entries x, y, z, w from 1.
struct Curve_Path_Collection_Record {
  int next = 0;
  int subdivision = 0;       // equal steps between collected rows (above 1)
  int segmentsPerTurn = 24;  // of the compound generators, for arc pieces
  std::vector<double> xyzw = std::vector<double>(4 * (yv::path_collection::kEntries + 1), 0.0);
};
extern Curve_Path_Collection_Record Curve_Path_Collection;

// Reset_Curve_Draw_State (display/drawing_resets.h) puts all of it back to
// its start: drawing, no modes, no collection.
