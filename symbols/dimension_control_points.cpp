// Dimension > Adjust Dimension Control Points: a stored text position of a
// dimension is picked and moved, and its dimension redrawn; each move is one
// undo step.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "console/drawing_counts.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/dimension_settings.h"

namespace dk = yv::dimension_kind;
namespace dim = yv::dimension;

namespace {
constexpr int kPickPrompt = 435, kNewPositionPrompt = 333, kNotControlPoint = 198;
constexpr int kListRoom = 512;
}  // namespace

// Searches the dimensions in number order and returns the first that uses p as a text position, or
// 0. Each record looked at replaces Current.dimension, so callers must not rely on what was loaded
// there before.
int Dimension_Of_Control_Point(int p) {
  if (p < 1) return 0;
  const int highest = Drawing_Counts.highest(yv::kDimensionClass);
  std::vector<int> list(kListRoom);
  for (int n = 1; n <= highest; ++n) {
    Load_Dimension(n);
    const Dimension_Record& r = Current.dimension.rec;
    // Measured points are counted as a negative number; records with zero or more there, or
    // without a first point, are passed over.
    if (r.w[dim::kFirstPoint] < 1 || r.w[dim::kFurtherCount] >= 0) continue;
    int kind = 0, high = 0;
    Split_Halves(r.w[dim::kKind], kind, high);
    // These two kinds have one text position, held in the second point word.
    if (kind == dk::kAngular || kind == dk::kRadius) {
      if (r.w[dim::kSecondPoint] == p) return n;
      continue;
    }
    if (kind > dk::kLastLinear) continue;
    // The list gives measured points first and text positions after them. With a stored count of
    // -2 and five points listed, only entries 2 to 4 are compared.
    const int measured = -r.w[dim::kFurtherCount];
    int count = 0;
    Get_Dimension_Points(n, count, list.data(), 1);
    for (int i = measured; i < count; ++i)
      if (std::abs(list[static_cast<std::size_t>(i)]) == p) return n;
  }
  return 0;
}

void Move_Dimension_Control_Point(int p, double x, double y, double z, int& n) {
  n = Dimension_Of_Control_Point(p);
  if (n < 1) return;
  // Erasing comes before the move, because the old picture can only be matched while the point is
  // still in its old place.
  Dimension_Operation(n, yv::entity_mode::kErase);
  Move_Point_Record(x, y, z, p);
  Redraw_Dimension(n, 0);
}

void Adjust_Dimension_Control_Points() {
  for (;;) {
    Prompt_Message(kPickPrompt);
    int p = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Point(p, x, y, z, status);
    if (status > 2 || p < 1) return;
    // Tested before a new position is asked for, so an ordinary point is refused at once and
    // picking goes on.
    if (Dimension_Of_Control_Point(p) < 1) {
      Prompt_Message(kNotControlPoint);
      continue;
    }
    Prompt_Message(kNewPositionPrompt);
    int number = 0;
    // Overwrites the picked coordinates with the new ones; number is not used, since point p keeps
    // its own number.
    Get_Point(number, x, y, z, status);
    if (status != 1) return;
    // Opened only after both picks, so a cancelled move leaves no empty undo step.
    Journal_Step(0);
    int n = 0;
    Move_Dimension_Control_Point(p, x, y, z, n);
  }
}
