// The selection dialogue: the user chooses how the entities of an edit are
// selected and gives the window, fence, pens, layers, picks or groups; the
// area is left in Selection_State for the selection to test entities with.
#include <algorithm>
#include <cmath>
#include <vector>

#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/extents.h"
#include "database/pens.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/selection_layer_state.h"
#include "database/selection_state.h"
#include "display/entity_drawing.h"
#include "display/group_pick.h"
#include "display/menu_view_commands.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/window_select.h"
#include "display/window_select_steps.h"
#include "display/zoom_pan.h"
#include "files/pen_list.h"
#include "geometry/view_records.h"
#include "graphics/device_output.h"
#include "graphics/grid_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/world_coordinates.h"
#include "kirn/kirn_running.h"

namespace {

using namespace yv::window_select;

constexpr int kMethodsShown = 7;  // the list offers methods 1 to 7
constexpr int kCancelledAbove = 2;

// What a step of the dialogue leads to.
enum class Next { kChoose, kEnd };

// Set when the single picks filled the selection store themselves.
bool storeFilled = false;

struct Dialogue {
  int& status;
  int kind;
  int direct;
  int& finished;
  int preset;
  int savedCount;  // the selection's count word on entry
};

void setPixelBox(const double* box) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  using namespace yv::selection;
  World_To_Device(box[kXMax], box[kYMax], x1, y1);
  World_To_Device(box[kXMin], box[kYMin], x2, y2);
  int* w = Selection_State.windowWords;
  w[0] = std::max(x1, x2), w[1] = std::min(x1, x2);
  w[2] = std::max(y1, y2), w[3] = std::min(y1, y2);
}

// The stored fence of an earlier selection, offered again.
bool reuseKeptFence(Dialogue& d) {
  Selection_State_Record& s = Selection_State;
  if (d.kind != 0 || s.fenceKept == 0 || s.fenceCount < 0) return false;
  Window_Message(kFenceStored);
  s.count = -1;
  Draw_Selection_Fence();
  flushg();
  if (Ask_Yes_No(kUseFence, 1) == 1) {
    d.status = 1;
    return true;
  }
  Draw_Selection_Fence();
  s.fenceKept = 0;
  s.fenceCount = yv::selection::kNoArea;
  return false;
}

void startArea() {
  Selection_State_Record& s = Selection_State;
  s.count = -1;
  s.fenceCount = yv::selection::kNoArea;
  s.fence.clear();
  s.fenceKept = 0;
  s.fenceShown = s.fenceRedrawn = 0;
  View3D_State.fenceViewport = 0;
  Set_Highlight_Suppressed(0);
}

// Method 1: the whole drawing, nothing highlighted.
Next everything(Dialogue& d) {
  double box[6] = {};
  Reset_Extents_3D(box);
  Drawing_View_Extents(box);
  std::copy(box, box + 4, Selection_State.box);
  Selection_State.fenceCount = 0;
  Set_Highlight_Suppressed(1);
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  int* words = Selection_State.windowWords;
  words[0] = w - 1, words[1] = 1, words[2] = h - 1, words[3] = 1;
  d.status = 1;
  return Next::kEnd;
}

// Method 2: a window; drawn right to left it takes what it crosses. In a
// rotated view its corners are no box of the view coordinates: it is kept
// as a fence of five points.
Next window(Dialogue& d) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int st = 0;
  Get_Two_Points(x1, y1, x2, y2, st, kWindowCorners);
  if (st != 0) {
    if (d.kind != yv::selection::kCrossingAtOnce) return Next::kChoose;
    d.status = kCancelled;
    Selection_State.count = d.savedCount;
    return Next::kEnd;
  }
  Selection_State.crossing = x2 < x1 ? 1 : 0;
  double dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
  World_To_Device_Real(x1, y1, dx1, dy1);
  World_To_Device_Real(x2, y2, dx2, dy2);
  const double corners[5][2] = {{dx1, dy1}, {dx2, dy1}, {dx2, dy2}, {dx1, dy2}, {dx1, dy1}};
  std::vector<double> fence;
  for (const auto& c : corners) {
    double x = 0, y = 0;
    Device_To_World_Real(c[0], c[1], x, y);
    fence.insert(fence.end(), {x, y, 0.0});
  }
  if (View_Mode.mode >= yv::view_mode::kRotated)
    yv::setSelectionFence(fence);
  else
    yv::setSelectionBox(x1, y1, x2, y2);
  setPixelBox(Selection_State.box);
  Draw_Selection_Fence();
  d.status = 1;
  return Next::kEnd;
}

// Method 3 with a curve: its outline is the fence.
Next curveFence(Dialogue& d) {
  int found = 0, st = 0;
  Pick_Curve_Echo(found, st);
  if (found <= 0 || st > kCancelledAbove) return Next::kChoose;
  std::vector<double> fence;
  const int refused = yv::fenceFromCurve(found, fence);
  if (refused == kCurveTooLong) {
    Show_Message_Int(refused, kFencePointsMax);
    return Next::kChoose;
  }
  if (refused != 0) {
    Show_Message(refused);
    return Next::kChoose;
  }
  yv::setSelectionFence(fence);
  setPixelBox(Selection_State.box);
  Draw_Selection_Fence();
  d.status = 1;
  return Next::kEnd;
}

// Method 3: rings drawn with the cursor; started nearer the right side it
// takes what it crosses.
Next fence(Dialogue& d) {
  std::vector<double> f;
  Set_Pen_Colour(0);
  if (!yv::readFenceRings(f)) return Next::kChoose;
  yv::setSelectionFence(f);
  // The rings drawn while they were given are the fence shown.
  Selection_State.fenceShown = 1;
  const double* box = Selection_State.box;
  using namespace yv::selection;
  Selection_State.crossing = box[kXMax] - f[0] < f[0] - box[kXMin] ? 1 : 0;
  setPixelBox(box);
  d.status = 1;
  if (Ask_Yes_No(kUseFence, 1) == 1) return Next::kEnd;
  yv::eraseFence(f);
  Selection_State.fenceShown = 0;
  Selection_State.fenceCount = kNoArea;
  Selection_State.fence.clear();
  return Next::kChoose;
}

// With several viewports, one of them 3D, the user says whose view the
// window or fence belongs to. False when that was cancelled.
bool fenceViewport() {
  const int count = std::min(Viewport_Layout.count, 4);
  if (count < 2) return true;
  bool any3D = false;
  for (int k = 1; k <= count; ++k) any3D = any3D || View3D_State.viewportMode[k] != 0;
  if (!any3D) return true;
  Window_Message(kSeveralViewports);
  Window_Message(kPickViewport);
  int st = 0;
  Pick_Viewport(st);
  if (st != 1) return false;
  View3D_State.fenceViewport =
      std::max(1, yv::viewportOfWindow(Viewport_Output_State.currentWindow));
  Limit_To_Current_Viewport(0);
  return true;
}

Next singlePicks(Dialogue& d) {
  int st = 0, k = 0, number = 0, count = 0, last = 0;
  double x = 0, y = 0, z = 0;
  Pick_Entity_List(st, d.preset, k, number, x, y, z, 1, count, last, Selection_State.store);
  if (st == 1 && last > 0) {
    Selection_State.count = -1;
    Selection_State.cacheClass = 0;
    storeFilled = true;
    d.status = 1;
  } else {
    Selection_State.store.clear();
    d.status = kCancelled;
  }
  return Next::kEnd;
}

// Pens and layers filter a selection only while the selection runs: it puts
// them back when it ends.
bool filtersAvailable() { return Selection_State.running != 0; }

void filterPens() {
  if (!filtersAvailable()) {
    Show_Message(kNoPenFilter);
    return;
  }
  yv::saveSelectionPens();
  int changed = 0;
  Select_Pens(yv::pen_list::kTogglePens, &Pen_Tables.penOff[1], changed);
  Redraw_Picture();
}

void filterLayers() {
  if (!filtersAvailable()) {
    Show_Message(kNoLayerFilter);
    return;
  }
  Selection_Layer_State(yv::layer_state::kSaveAndChoose);
}

// The method list; 0 when cancelled or a replayed answer is no method.
int chooseMethod(Dialogue& d) {
  const bool firstLeftOut = d.kind > 0 || d.kind == yv::selection::kCrossingAtOnce;
  int count = kMethodsShown - (firstLeftOut ? 1 : 0);
  if (Selection_State.count <= 0) count -= d.kind == 1 ? 2 : 1;
  const bool playing = yv::macroWord(yv::kMacroPlaying) != 0;
  int choice = 0, k = 0;
  Choose_Option(choice, kMethodFirst + (firstLeftOut ? 1 : 0), count, k, kMethodTitle);
  if (k > kCancelledAbove) return 0;
  const int method = choice + (firstLeftOut ? 1 : 0);
  if (playing && (method < 1 || method > kLastMethod)) {
    // A replayed answer that is no method: a bad record ends the playback.
    Prompt_Message(kBadRecord);
    Mex_Step_Back(1);
    End_Mex_Playback();
    return 0;
  }
  Selection_State.method = method;
  return method;
}

Next runMethod(Dialogue& d, int method) {
  switch (method) {
    case kPens: filterPens(); return Next::kChoose;
    case kLayers: filterLayers(); return Next::kChoose;
    case kEnd: d.finished = 1; return Next::kEnd;
    default: break;
  }
  startArea();
  if (method == kFence) {
    Window_Message(kCurveWindow);
    const int answer = Ask_Yes_No(kCurveQuestion, Selection_State.curveAnswer);
    if (answer < 0) return Next::kChoose;
    Selection_State.curveAnswer = answer;
    if (answer == 1) return curveFence(d);
  }
  if ((method == kWindow || method == kFence) && !fenceViewport()) return Next::kChoose;
  switch (method) {
    case kEverything: return everything(d);
    case kWindow: return window(d);
    case kFence: return fence(d);
    case kPicks: return singlePicks(d);
    case kGroupList:
    case kGroupPoints: {
      Set_Highlight_Suppressed(0);
      int result = 0;
      Group_Pick(result, method == kGroupList ? 7 : 8);
      d.status = result;
      return Next::kEnd;
    }
    default: d.status = kCancelled; return Next::kEnd;
  }
}

void choose(Dialogue& d) {
  int direct = d.direct;
  for (;;) {
    int method = 0;
    if (direct != 0) {
      method = direct == kWindow ? kWindow : kPicks;
      direct = 0;
    } else {
      method = chooseMethod(d);
      if (method == 0) {
        d.status = kCancelled;
        Selection_State.fenceCount = yv::selection::kNoArea;
        return;
      }
    }
    if (runMethod(d, method) == Next::kEnd) return;
  }
}

// A window or fence of a 3D viewport selects in that viewport's view.
void selectInFenceViewport(Dialogue& d) {
  if (View3D_State.fenceViewport == 0 || Selection_State.wholeDrawing != 0 || d.status != 1 ||
      Selection_State.fenceCount == yv::selection::kNoArea)
    return;
  Draw_Selection_Fence();
  Select_Viewport_Area(11 + View3D_State.fenceViewport);
  Select_Passing_Entities(-1, d.preset);
  storeFilled = true;
  Limit_To_Current_Viewport(1);
}

}  // namespace

void Window_Select_Body(int& status, int kind, int all, int kirnMark, int direct, int& finished,
                        int preset) {
  Dialogue d{status, kind, direct, finished, preset, Selection_State.count};
  storeFilled = false;
  Selection_State.crossing = 0;
  const int grid = Grid_State.mode;
  Grid_State.mode = -1;
  finished = 0;
  Select_Output_Area(1);
  if (kirnMark != 0) Kirn_Run_State.running = 'F';
  Selection_List.count = 0;
  if (all == 1) {
    startArea();
    everything(d);
  } else if (!reuseKeptFence(d)) {
    if (kind == kGroupKind) {
      startArea();
      int result = 0;
      Group_Pick(result, -8);
      status = result;
    } else {
      choose(d);
    }
  }
  Set_Pen_Colour(0);
  if (kirnMark != 0) Kirn_Run_State.running = 'T';
  if (status > kCancelledAbove) View3D_State.fenceViewport = 0;
  selectInFenceViewport(d);
  Select_Output_Area(1);
  Grid_State.mode = grid;
}

void Window_Select(int& status, int windowMode, int& listMade, int code) {
  listMade = 0;
  if (windowMode == 1) Selection_State.count = -1;
  const int direct = windowMode == yv::selection::kOnlyExisting     ? 1
                     : windowMode == yv::selection::kCrossingAtOnce ? 2
                                                                    : 0;
  int finished = 0;
  Window_Select_Body(status, windowMode, 0, 0, direct, finished, code);
  // The caller has no finished word: ending selects nothing.
  if (finished != 0) status = kCancelled;
  listMade = storeFilled ? 1 : 0;
}

void Input_Selection_Window(int& key, int& method, int kirnFlag) {
  Selection_State.count = -1;
  key = 0;
  int finished = 0;
  Window_Select_Body(key, 0, 0, kirnFlag, 0, finished, 0);
  // Ending the list without an area selects nothing.
  if (finished != 0) key = kCancelled;
  method = Selection_State.method;
}
