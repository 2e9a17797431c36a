/*
 * Keeps one temporary dimension alive while a new one is being positioned. The begin call stores
 * it under the number after the highest counted dimension, with its position at the point after
 * the highest counted point. A drag call rewrites that point and generates the dimension again,
 * and the end call blanks chain, record and point. The two numbers in g_echo link these calls:
 * while its dimension number is 0, dragging and ending do nothing.
 */
#include "symbols/dimension_echo.h"

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "graphics/highlight_state.h"
#include "graphics/point_wrappers.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_settings.h"

namespace dim = yv::dimension;

namespace {

struct Echo_State {
  int dimension = 0, point = 0;  // 0 while no dimension is positioned
};
Echo_State g_echo;
void clearEcho() { g_echo = Echo_State{}; }
YV_ENGINE_RESET_HOOK(clearEcho);

// Every node of the temporary chain is blanked; the links stay for the
// dimension stored next under the same number.
void blankChain(int n) {
  int node = Chains.dimensionOffset + n;
  // The guard ends the walk after kMaxPoints + 1 nodes even if the links run in a ring.
  for (int guard = 0; guard <= yv::dimension_draw::kMaxPoints && node != 0; ++guard) {
    int word = 0, next = 0;
    Get_Chain_Node(node, word, next);
    if (word == 0 && next == 0) break;
    Put_Chain_Node(node, 0, next);
    node = next;
  }
}

}  // namespace

void Begin_Dimension_Echo(const int* points, int count, double x, double y, double z) {
  // An echo still open is blanked before g_echo takes new numbers.
  End_Dimension_Echo();
  const int n = Drawing_Counts.highest(yv::kDimensionClass) + 1;
  const int p = Drawing_Counts.highest(yv::kPointClass) + 1;
  Put_Point_Xyz(p, x, y, z);
  Dimension_Settings_Record& s = Dimension_Settings;
  // The settings hold the temporary point just while the words are packed; their own position
  // point goes back straight after.
  const int position = s.positionPoint;
  s.positionPoint = p;
  Current.dimension.rec.zero(0, dim::kWords);
  Pack_Dimension_Words(0);
  s.positionPoint = position;
  // Even entries are maxima and odd ones minima, so this box is empty and the first point grown
  // into it replaces both.
  for (int i = 0; i < 6; ++i)
    Current.dimension.rec.setDbl(dim::kExtents + 2 * i, i % 2 == 0 ? -1e14 : 1e14);
  Put_Dimension(n);
  if (s.kind < yv::dimension_kind::kRadius) {
    int node = Chains.dimensionOffset + n;
    for (int i = 0; i < count && i < yv::dimension_draw::kMaxPoints; ++i)
      Append_Chain_Word(points[i], node);
    Put_Chain_Node(node, 0, 0);
  }
  g_echo.dimension = n;
  g_echo.point = p;
  int mode = yv::point_input::kDimensionEcho;
  Set_Highlight(mode);
}

void End_Dimension_Echo() {
  if (g_echo.dimension < 1) return;
  blankChain(g_echo.dimension);
  Load_Dimension(g_echo.dimension);
  Current.dimension.rec.zero(0, dim::kWords);
  Put_Dimension(g_echo.dimension);
  Put_Point_Xyz(g_echo.point, 0.0, 0.0, 0.0);
  g_echo = Echo_State{};
  int off = 0;
  Set_Highlight(off);
}

void Dimension_Drag_Point(double x, double y, double z) {
  if (g_echo.dimension < 1) return;
  Put_Point_Xyz(g_echo.point, x, y, z);
  int status = 0;
  // Generate_Dimension takes the absolute value, so the negative number still loads the temporary
  // record.
  Generate_Dimension(-g_echo.dimension, 0, status);
}

void Echo_Dimension(double x, double y, double z) { Dimension_Drag_Point(x, y, z); }
