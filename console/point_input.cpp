/*
 * Wraps the cursor reading of Cursor_Point_Input for callers that want a point, a stored point, an
 * intersection or a named point, and holds two helpers for hint text and the snap-menu layout. The
 * wrappers differ in the number they preset, in the last argument they pass on and in what they do
 * with the answer. Get_Point_Keyed takes its point from typed coordinates or from the cursor,
 * depending on a drawing-state word, and then decides about storing.
 */
#include "console/point_input.h"

#include <algorithm>
#include <cstdlib>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "console/locator_point.h"
#include "console/point_snaps.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "database/records.h"
#include "database/point_operations.h"
#include "graphics/pen_state.h"
#include "gui/main_layout.h"
#include "kirn/kirn_running.h"
#include "graphics/device_records.h"
#include "graphics/input_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/device_output.h"
#include "gui/text_window_state.h"

using namespace yv::snap;

namespace {
constexpr int kNoName = 9999, kNotStored = -999, kIndicatePointMessage = 672;
constexpr int kTypePointMessage = 688, kCoordinatesMessage = 250;
constexpr int kTypedEntryWord = 24;  // drawing-state word: typed coordinate entry on
constexpr int kShortMenu = 1, kOwnMenu = 3;

// The layout word Limit_Snap_Menu put aside.
int savedLayout = 0;
void resetSavedLayout() { savedLayout = 0; }
YV_ENGINE_RESET_HOOK(resetSavedLayout);

}  // namespace

void Get_Point(int& number, double& x, double& y, double& z, int& status) {
  number = -9999;
  Cursor_Point_Input(number, x, y, z, status, 0);
}

void Get_Point_Stored(int& number, double& x, double& y, double& z, int& status) {
  Get_Point(number, x, y, z, status);
  // A snapped point keeps its number; a status above 2 leaves the database alone.
  if (number < 1 && status <= kMiddleButton) Store_Point(x, y, z, number, kStoreTolerance);
}

void Get_Point_Intersection(int& number, double& x, double& y, double& z, int& status) {
  number = 0;
  Cursor_Point_Input(number, x, y, z, status, 1);
}

namespace {

// The point typed at the prompt, starting from the last point's values;
// false when the entry was cancelled. flag is the typed entry's work word:
// its default-display mode going in, 1 after an "M" answer.
bool typedKeyedPoint(int name, double& x, double& y, double& z, int& flag) {
  Open_Message_Window();
  if (name != 0)
    Show_Two_Messages(kTypePointMessage, name);
  else
    Show_Message(kTypePointMessage);
  Show_Message(kCoordinatesMessage);
  // Seeds the entry with the last point, so these are the values Parse_Typed_Point starts from.
  x = Last_Point_Common.x, y = Last_Point_Common.y, z = Last_Point_Common.z;
  flag = 0;
  int status = 0;
  Parse_Typed_Point(x, y, z, flag, status);
  // A cancelled entry returns before keepLastPoint, but x, y and z already hold the seed values.
  if (status != 0) return false;
  yv::keepLastPoint(x, y, z);
  return true;
}

// The point from the cursor; false when cancelled.
bool cursorKeyedPoint(int name, double& x, double& y, double& z, int& number) {
  if (name != 0)
    Show_Two_Messages(kIndicatePointMessage, name);
  else
    Show_Message(kIndicatePointMessage);
  // The command names the point: no program's hint replaces that prompt.
  const char running = Kirn_Run_State.running;
  Kirn_Run_State.running = 'F';
  int status = 0;
  Get_Point(number, x, y, z, status);
  // Put back before the status is tested, so a cancelled reading restores it too.
  Kirn_Run_State.running = running;
  return status <= kMiddleButton;
}

}  // namespace

void Get_Point_Keyed(int n, double& x, double& y, double& z, int& number, int& flag) {
  // Only the size of n picks the name; its sign is tested later. So -9999 gives name 0, a prompt
  // without a name, and still means not stored.
  const int name = std::abs(n) == kNoName ? 0 : std::abs(n);
  number = 0;
  const bool typed = Drawing_Counts.stateWord(kTypedEntryWord) != 0;
  // Only the typed branch sets flag; after a cursor reading it keeps the caller's value.
  const bool given =
      typed ? typedKeyedPoint(name, x, y, z, flag) : cursorKeyedPoint(name, x, y, z, number);
  if (!given) {
    number = 0;
    return;
  }
  if (n >= 0) {
    Store_Point(x, y, z, number, kStoreTolerance);
  } else if (number == 0) {
    // Tells an accepted free position (-999) from a cancelled input (0); a snapped number stays as
    // it is.
    number = kNotStored;
  }
}

void Show_Hint_Text(std::string_view text, int& answer) {
  answer = 0;
  // Cuts at the first NUL, or keeps the whole text when there is none, since min turns npos into
  // the size.
  const std::string_view used = text.substr(0, std::min(text.find('\0'), text.size()));
  const std::size_t last = used.find_last_not_of(' ');
  if (last == std::string_view::npos) return;
  const std::string_view hint = used.substr(0, last + 1);
  if (Main_Layout.Toolbar_Mode < kLayoutPresent) {
    Put_Message_Line(hint, static_cast<int>(hint.size()));
    return;
  }
  Close_Message_Window();
  Open_Message_Window();
  Put_Message_Line(hint, static_cast<int>(hint.size()));
  Clear_Prompt_Line();
  Show_Messages_Ask_Escape(answer);
}

void Limit_Snap_Menu(int code) {
  if (code == 1) {
    // One word holds the saved layout, so each 1 must be followed by its -1 before the next 1.
    // Layout 3 is saved but stays in force.
    savedLayout = Pen_State.snapMenuLayout;
    if (Pen_State.snapMenuLayout != kOwnMenu) Pen_State.snapMenuLayout = kShortMenu;
  } else if (code == -1) {
    Pen_State.snapMenuLayout = savedLayout;
  }
}
