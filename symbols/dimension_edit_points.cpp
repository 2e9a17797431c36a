// Dimension > Edit (Add/Delete Points): the measured points of multiple,
// standard and running dimensions, each edit one undo step.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "commands/point_display.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/chains.h"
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
#include "graphics/point_markers.h"
#include "graphics/redraw_timing.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_settings.h"

using namespace yv::dimension_dialog;
namespace dk = yv::dimension_kind;
namespace dim = yv::dimension;

namespace {

constexpr int kAdd = 1, kDelete = 2;
// Entries in each buffer passed to Get_Dimension_Points; measured points and text points share
// this room.
constexpr int kListRoom = 512;

// Leaves dimension n loaded in Current.dimension, and Edit_Dimension_Point reads the first point
// and the count from there right after the call.
int kindOf(int n) {
  Load_Dimension(n);
  int kind = 0, high = 0;
  Split_Halves(Current.dimension.rec.w[dim::kKind], kind, high);
  return kind;
}

// Relies on the chain kinds having consecutive codes from kMultiple to kRunning.
bool chainKind(int kind) { return kind >= dk::kMultiple && kind <= dk::kRunning; }

constexpr int kXorMode = 2;

// The measured points of dimension n marked with squares in XOR, so that
// marking them again takes the marks away.
void markMeasuredPoints(int n) {
  Load_Dimension(n);
  // The size of the count word is the number of measured points. A negative sign means that stored
  // text points follow them in the list, and those get no mark.
  const int measured = std::abs(Current.dimension.rec.w[dim::kFurtherCount]);
  std::vector<int> list(kListRoom, 0);
  int total = 0;
  Get_Dimension_Points(n, total, list.data(), 1);
  for (int i = 0; i < std::min(measured, total); ++i)
    if (list[static_cast<std::size_t>(i)] >= 1)
      Mark_Point_By_Number(list[static_cast<std::size_t>(i)], kXorMode, yv::markers::kSquare);
}

// The point the user picks while every point shows its marker and the
// dimension's own points are marked; the markers go again afterwards.
void pickWithMarkers(int n, int& p, int& status) {
  double x = 0, y = 0, z = 0;
  Show_Points_Mode(1);
  markMeasuredPoints(n);
  Pick_Point(p, x, y, z, status);
  Show_Points_Mode(0);
  // A full redraw removes the marks by itself; otherwise a second XOR pass does. That pass must
  // find the same points as the first, so the chain may not be edited before this function
  // returns.
  if (redraw_is_fast() != 0) {
    Redraw_Picture();
  } else {
    markMeasuredPoints(n);
  }
}

}  // namespace

// Deleting is refused at this number: a standard dimension with 2 points, or another chain kind
// with 3, cannot lose one.
int Minimum_Dimension_Points(int kind) { return kind == dk::kStandard ? 2 : 3; }

// Every check comes before the first write, so a refused edit leaves the dimension untouched. An
// accepted one erases the picture, journals the old and new lists, rebuilds the chain and redraws.
void Edit_Dimension_Point(int n, int mode, int p, int& status) {
  status = 0;
  const int kind = kindOf(n);
  if (!chainKind(kind) || Current.dimension.rec.w[dim::kFirstPoint] < 1) {
    status = kNotChain;
    return;
  }
  const int countWord = Current.dimension.rec.w[dim::kFurtherCount];
  const int measured = std::abs(countWord);
  std::vector<int> old(kListRoom, 0);
  int total = 0;
  Get_Dimension_Points(n, total, old.data(), 1);
  old.resize(static_cast<std::size_t>(total));
  // Guards the split below when the chain holds fewer points than the count word says.
  const int kept = std::min(measured, total);
  std::vector<int> points(old.begin(), old.begin() + kept);
  std::vector<int> textPoints(old.begin() + kept, old.end());
  const auto at = std::find(points.begin(), points.end(), p);
  int newCount = 0;
  if (mode == kDelete) {
    if (at == points.end() || measured <= Minimum_Dimension_Points(kind)) {
      status = kNotInList;
      return;
    }
    const std::size_t i = static_cast<std::size_t>(at - points.begin());
    points.erase(at);
    // Text point i belongs to measured point i, so both go together. With count -4, points 11 12
    // 13 14 and texts 21 22 23 24, deleting 12 leaves 11 13 14 21 23 24 and count -3.
    if (countWord < 0 && i < textPoints.size()) textPoints.erase(textPoints.begin() + i);
    newCount = countWord < 0 ? countWord + 1 : countWord - 1;
  } else {
    if (at != points.end() || p < 1 || measured >= yv::dimension_draw::kMaxPoints) {
      status = kNotInList;
      return;
    }
    points.push_back(p);
    // Adding a point gives up all stored text points, so the new count is positive: -4 becomes 5.
    textPoints.clear();
    newCount = measured + 1;
  }
  std::vector<int> now = points;
  if (newCount < 0) now.insert(now.end(), textPoints.begin(), textPoints.end());
  // The erase has to run while record and chain still describe the picture on the screen.
  Dimension_Operation(n, yv::entity_mode::kErase);
  Load_Dimension(n);
  Put_Dimension_J(n, 2);
  // The old words, then the new: undo and redo switch between them.
  std::vector<int> list;
  // Each list is preceded by its length. Adding 14 to 11 12 13 gives 3 11 12 13 4 11 12 13 14.
  list.push_back(static_cast<int>(old.size()));
  list.insert(list.end(), old.begin(), old.end());
  list.push_back(static_cast<int>(now.size()));
  list.insert(list.end(), now.begin(), now.end());
  Current.dimension.rec.w[dim::kFurtherCount] = newCount;
  Put_Dimension_Words_J(n, 0, static_cast<int>(list.size()), list.data());
  const int word = yv::kDimensionWordBase + n;
  // All old points lose their reference to the dimension, not just a deleted one, because the new
  // list is then stored as a whole.
  for (int q : old) {
    const int one[1] = {std::abs(q)};
    Remove_Point_Refs(1, one, word);
  }
  int node = 0;
  Store_Dimension_Point_Chain(now.data(), n, static_cast<int>(now.size()), node);
  Put_Chain_Node(node, 0, 0);
  // The record is loaded afresh after the chain is stored, so the new count must be set a second
  // time before the put.
  Load_Dimension(n);
  Current.dimension.rec.w[dim::kFurtherCount] = newCount;
  Put_Dimension(n);
  Redraw_Dimension(n, 0);
}

void Edit_Dimension_Points() {
  int mode = 1, kind = 0;
  Choose_Option(mode, kEditFirst, 2, kind, kEditTitle);
  if (kind > 2 || mode < 1 || mode > 2) return;
  int n = 0, pick = 0;
  double x = 0, y = 0, z = 0;
  Pick_Dimension(n, x, y, z, pick);
  if (n < 1 || pick > 2) return;
  const int dimKind = kindOf(n);
  if (!chainKind(dimKind)) {
    Prompt_Message(kNotChain);
    return;
  }
  if (mode == kAdd && Current.dimension.rec.w[dim::kFurtherCount] < 0)
    Prompt_Message(kStoredTextDropped);
  for (;;) {
    // Loaded again on each pass, since the edit before may have changed the count and brought the
    // dimension to its minimum.
    Load_Dimension(n);
    const int measured = std::abs(Current.dimension.rec.w[dim::kFurtherCount]);
    if (mode == kDelete && measured <= Minimum_Dimension_Points(dimKind)) {
      Prompt_Message(kNotInList);
      return;
    }
    Prompt_Message(mode == kAdd ? kEditPick : kDeletePick);
    int p = 0, status = 0;
    pickWithMarkers(n, p, status);
    if (status > 2 || p < 1) return;
    // Opened after the pick, so a cancelled pick starts no undo step and each edited point gets
    // its own.
    Journal_Step(0);
    int refused = 0;
    Edit_Dimension_Point(n, mode, p, refused);
    // A refusal does not end the command; the loop asks for another point.
    if (refused != 0) Prompt_Message(refused);
  }
}
