// The engine of the point input: one position from the cursor, turned by the
// current snap mode into a point of the drawing or a free position, read
// again while a snap finds nothing.
#include <cmath>

#include "base/engine_reset.h"
#include "console/locator_point.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/point_snaps.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/auto_save.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/extents.h"
#include "database/nearest_entities.h"
#include "database/nearest_point.h"
#include "geometry/local_axes.h"
#include "graphics/device_output.h"
#include "graphics/device_records.h"
#include "graphics/grid_state.h"
#include "graphics/input_state.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "kirn/kirn_running.h"

using namespace yv::snap;
using yv::snap::Outcome;

namespace {

constexpr int kResolveLastPoint = -999999;
constexpr int kPointMessage = 613, kOutsideMessage = 60, kClearModeQuestion = 564;
constexpr int kPrompt = 441, kExistingPointPrompt = 446, kFirstPointPrompt = 3760;
constexpr int kSymbolSnapMessage = 713;
constexpr int kAllSymbols = 7, kBestSymbolAtOnce = 9999;

// What the input keeps between calls: the key of the last reading, which a
// later call resolving the last point without reading takes again.
struct Point_Input_Memory {
  int lastKey = kPosition;
};
Point_Input_Memory memory;
void resetMemory() { memory = Point_Input_Memory{}; }
YV_ENGINE_RESET_HOOK(resetMemory);

// Points come from the drawing window once the display device is up on it.
bool pointerInputReady() { return Device_State.initialised != 0 && yv::drawingWindowWord() != 0; }

bool switchesGrid(int mode) { return mode == kGridSwitch1 || mode == kGridSwitch2; }

int promptOf(int mode) {
  if (mode == kOffset || mode == kDistance) return kExistingPointPrompt;
  if (mode == kMidpointOfTwo) return kFirstPointPrompt;
  return kPrompt;
}

// Step 4: the nearest point or an intersection under the position, first
// when the middle button asks for it, the caller wants intersections only,
// or the mode is the intersection snap.
Outcome intersectionFirst(Snap_Input& in) {
  if (in.key != kMiddleButton && !in.intersection && in.mode != kIntersection)
    return Outcome::kNext;
  const int level = in.mode == kIntersection ? 2 : in.key == kMiddleButton ? 1 : 0;
  if (in.key == kMiddleButton && !in.intersection && in.mode == kFree) {
    in.number = pointNear(in.x, in.y, in.z);
    return in.number > 0 ? Outcome::kPoint : Outcome::kNext;
  }
  int number = 0, failed = 0;
  Snap_To_Intersection(in.x, in.y, in.z, number, level, failed);
  if (failed == 0) {
    const bool placesFrom =
        in.mode == kOffset || (in.mode >= kMidpointOfTwo && in.mode <= kLevelOrPlumb);
    if (in.key == kMiddleButton && placesFrom) return Outcome::kNext;
    in.number = number;
    return Outcome::kPoint;
  }
  if (in.intersection || in.mode == kIntersection) return Outcome::kFailed;
  return Outcome::kNext;
}

// Step 5: the snap point of the symbol nearest the position.
Outcome symbolSnap(Snap_Input& in) {
  const bool wanted = in.intersection || in.mode == kSymbolPoint ||
                      (in.key == kMiddleButton && (in.mode == kOffset || in.mode == kFree));
  if (!wanted) return Outcome::kNext;
  int symbol = 0, mode = kBestSymbolAtOnce, confirmed = 0;
  double x = in.x, y = in.y, z = in.z;
  Find_Nearest_Symbol(symbol, x, y, z, mode, confirmed, kAllSymbols);
  int number = 0;
  if (symbol > 0) Symbol_Snap_Point(symbol, x, y, z, number);
  if (number > 0) {
    Window_Message(kSymbolSnapMessage);
    in.x = x, in.y = y, in.z = z;
    if (in.mode == kOffset) {
      in.symbolSnapped = true;
      return Outcome::kNext;
    }
    in.number = number;
    return Outcome::kPoint;
  }
  return in.key == kMiddleButton ? Outcome::kNext : Outcome::kFailed;
}

bool outsideModelLimit(double x, double y, double z) {
  // Before a drawing is first cleared its limit is not set (0): no limit.
  const double limit = yv::modelLimit();
  if (limit <= 0.0) return false;
  return std::fabs(x) > limit || std::fabs(y) > limit || std::fabs(z) > limit;
}

// Step 8: a position no entity snap took.
Outcome freePosition(Snap_Input& in) {
  const int mode = in.mode;
  if (in.key == kPosition && outsideModelLimit(in.x, in.y, in.z)) {
    Prompt_Message(kOutsideMessage);
    return Outcome::kReadAgain;
  }
  if (in.key == kPosition && (mode < kFirstEntitySnap || switchesGrid(mode) || mode == kWithGrid)) {
    World_To_Local(in.x, in.y, in.z);
    Snap_To_Grid(in.x, in.y, in.z,
                 mode == kWithGrid ? yv::grid::kForceSnap : yv::grid::kOnlyWhileOn);
    Local_To_World(in.x, in.y, in.z);
  }
  if (switchesGrid(mode)) Set_Grid_Mode(yv::grid::kRestore);
  in.number = 0;
  if (in.key == kMiddleButton && mode == kFree) {
    in.number = pointNear(in.x, in.y, in.z);
    if (in.number <= 0) {
      Prompt_Message(kNoPointMessage);
      Mex_Step_Back(1);
      in.number = -9999;
      return Outcome::kFailed;
    }
    return Outcome::kPoint;
  }
  if (mode != kFootOrTangent && mode != kParallel &&
      (mode == kAxisConstraint || Check_Command_Lock() != 0))
    Constrain_Cursor_Point(in.x, in.y, in.z);
  return Outcome::kPoint;
}

// Steps 3 to 8 on one position.
Outcome resolve(Snap_Input& in) {
  // A snap is the user's own: the further picks of this input do not come
  // from a playing macro.
  if (in.key == kMiddleButton || in.mode > kFree) yv::macroWord(yv::kMacroPlaying) = 0;
  Outcome o = intersectionFirst(in);
  if (o != Outcome::kNext) return o;
  o = symbolSnap(in);
  if (o != Outcome::kNext) return o;
  const int mode = in.mode;
  if (mode == kFootOrTangent || mode == kParallel) return constructionSnap(in);
  if (mode >= 1 && mode <= kLastEntitySnap) {
    switch (mode) {
      case kLineEnd:
      case kMiddle:
      case kPerpendicular:
      case kFraction:
      case kQuadrant: o = entitySnap(in); break;
      case kLinePlane:
      case kLineCurve: o = lineMeetsPicked(in); break;
      case kOffset:
      case kMidpointOfTwo:
      case kCorner:
      case kDistance:
      case kLevelOrPlumb: o = relativeSnap(in); break;
      default: o = Outcome::kNext;
    }
    if (o != Outcome::kNext) return o;
  }
  return freePosition(in);
}

// Step 11's question: true when the snap mode is to be cleared.
bool freeModeAfterFailure(int mode) {
  return mode == kFree || Ask_Yes_No(kClearModeQuestion, 0) == 1;
}

// Step 10: the prompt (or a running program's hint) and one reading; false
// when the user cancelled at the hint.
bool readOnce(double& x, double& y, double& z, int& key) {
  const int mode = Pen_State.snapMode;
  if (!Kirn_Is_Running()) {
    Window_Message(promptOf(mode));
  } else {
    int answer = 0;
    Show_Hint_Text(Kirn_Run_State.hintText, answer);
    if (answer != 0) return false;
  }
  if (!pointerInputReady()) {
    key = kCancelled;  // no drawing window to point in
    return true;
  }
  Get_Point_And_Key(x, y, z, key);
  memory.lastKey = key;
  return true;
}

// Step 12.
void endInput(double x, double y, double z, int status) {
  Pen_State.snapMode = kFree;
  Suspend_Macro_Input(0);
  const bool playing = yv::macroWord(yv::kMacroPlaying) != 0;
  if (status <= kMiddleButton && yv::macroRecordingOn() && !playing)
    Write_Mex_Point3(x, y, z, kPosition, 0);
  Set_Pick_Layer_Mode(0);
  Rubber_Band_Off();
  flushg();
}

}  // namespace

namespace yv::snap {

int pointNear(double& x, double& y, double& z) {
  int found = 0;
  Snap_Point_Or_Entity(x, y, z, found, kNearFactor);
  return found > 0 && found != Point_Drag.point ? found : 0;
}

Outcome storeResult(Snap_Input& in) {
  Store_Point(in.x, in.y, in.z, in.number, kStoreTolerance);
  return in.number > 0 ? Outcome::kPoint : Outcome::kFailed;
}

int readPosition(double& x, double& y, double& z) {
  if (!pointerInputReady()) return kCancelled;
  int key = 0;
  Get_Point_And_Key(x, y, z, key);
  return key;
}

}  // namespace yv::snap

void Cursor_Point_Input(int& number, double& x, double& y, double& z, int& status,
                        int intersection) {
  Suspend_Macro_Input(1);
  Set_Pick_Layer_Mode(1);
  Set_Grid_Mode(yv::grid::kRemember);
  yv::lastPoint(x, y, z);
  bool read = number != kResolveLastPoint;
  bool keepMode = false;
  int key = memory.lastKey;
  for (;;) {
    if (read) {
      if (!keepMode) Pen_State.snapMode = Pen_State.defaultSnapMode;
      keepMode = false;
      if (!readOnce(x, y, z, key)) { key = kCancelled; }
      if (key > kMiddleButton) {
        number = 0;
        if (switchesGrid(Pen_State.snapMode)) Set_Grid_Mode(yv::grid::kRestore);
        break;
      }
    }
    read = true;
    Snap_Input in;
    in.x = x, in.y = y, in.z = z;
    in.key = key;
    in.mode = Pen_State.snapMode;
    in.intersection = intersection != 0;
    yv::lastPoint(in.previous[0], in.previous[1], in.previous[2]);
    Outcome o = resolve(in);
    if (o == Outcome::kPoint) {
      number = in.number;
      x = in.x, y = in.y, z = in.z;
      Rubber_Band_From(x, y, z);
      Show_Message_Point(kPointMessage, x, y, z);
      yv::keepLastPoint(x, y, z);
      break;
    }
    if (o == Outcome::kHandBack) {
      number = 0;
      break;
    }
    if (o == Outcome::kCancelled) {
      number = 0;
      key = kCancelled;
      break;
    }
    if (o == Outcome::kReadAgain) continue;
    if (o == Outcome::kNotFound) {
      Open_Message_Window();
      Prompt_Message(kNoPointMessage);
    }
    // The failure: back to the point before, then read again, freely or in
    // the same mode as the user answers.
    yv::keepLastPoint(in.previous[0], in.previous[1], in.previous[2]);
    Erase_Rubber_Band();
    if (freeModeAfterFailure(in.mode)) {
      Pen_State.defaultSnapMode = kFree;
      Pen_State.snapMode = kFree;
    }
    keepMode = true;
  }
  status = key;
  endInput(x, y, z, status);
}
