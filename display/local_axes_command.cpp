// Set > Axes: the local axes defined by three points or by an origin and
// three angles, stored under names, retrieved (the previous axes, the world
// axes or a stored set) and deleted. Every change recomputes the working
// plane from the new axes. The permanent axes, the clearing of their saved
// points and the digitiser options are not built yet: they are noted and
// change nothing.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/edit_permission.h"
#include "display/digitiser_options.h"
#include "display/local_axes_command.h"
#include "display/stored_views.h"
#include "geometry/local_axes.h"
#include "geometry/space_vectors.h"
#include "geometry/view_records.h"
#include "graphics/axes_icon.h"
#include "graphics/grid_state.h"
#include "graphics/kernel_aliases.h"
#include "gui/command_path.h"

namespace {

namespace la = yv::local_axes_command;

constexpr int kOriginMessage = 1044, kXAxisMessage = 197, kPlaneMessage = 282;
constexpr int kShortDirectionMessage = 196, kInLineMessage = 130, kSetMessage = 69;
constexpr int kNotOnMessage = 862, kNameMessage = 889;
constexpr int kPreviousEntry = 1209, kWorldEntry = 1211;
constexpr int kRetrieveTitle = 886, kStoreTitle = 887, kDeleteTitle = 888;
constexpr int kListKind = 1, kNothingChosen = -9, kWorldResult = 99;
constexpr int kAnglesDialog = 6;
constexpr double kShortest = 1e-20;
constexpr int kCancelled = 3, kEraseIcon = 99;

int g_depth = 0;  // axes pushed by this command, for stepping back
YV_ENGINE_RESET_HOOK([] { g_depth = 0; });

void redrawIcon(void (*change)()) {
  Set_Pen_Colour(1);
  int icon = kEraseIcon;
  Draw_Axes_Icon(icon);
  Set_Pen_Colour(0);
  change();
  icon = 1;
  Draw_Axes_Icon(icon);
}

// The working plane: the local XY plane of the new axes.
void workingPlaneFromAxes() {
  double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
  Local_To_World(o[0], o[1], o[2]);
  Local_To_World(z[0], z[1], z[2]);
  double n[3], length = 0;
  Direction_And_Length_3D(o[0], o[1], o[2], z[0], z[1], z[2], n[0], n[1], n[2], length);
  Drawing_Plane_Record& p = Drawing_Plane;
  for (int i = 0; i < 3; ++i) p.plane[i] = n[i];
  p.plane[3] = -(o[0] * n[0] + o[1] * n[1] + o[2] * n[2]);
  p.level = 0.0;
  p.on = 1;
}

struct Definition {
  double origin[3] = {0, 0, 0};
  double angles[3] = {0, 0, 0};
  double axes[9] = {};  // column j: local axis j in world coordinates
  bool byPoints = false;
};
Definition g_definition;

void applyDefinition() {
  const Definition& d = g_definition;
  Set_Local_Axes(d.origin[0], d.origin[1], d.origin[2], d.angles[0], d.angles[1], d.angles[2],
                 d.byPoints ? d.axes : nullptr,
                 d.byPoints ? yv::kAxesFromFrame : yv::kAxesFromAngles);
}

// A direction from the origin to a point asked with the message; false
// when the point is cancelled. Too short a direction is asked again.
bool direction(int message, const double* origin, double* unit) {
  for (;;) {
    Window_Message(message);
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, status);
    if (status >= kCancelled) return false;
    double length = 0;
    Direction_And_Length_3D(origin[0], origin[1], origin[2], x, y, z, unit[0], unit[1], unit[2],
                            length);
    if (length > kShortest) return true;
    Prompt_Message(kShortDirectionMessage);
  }
}

// The axes of three points: x towards the second, the XY plane through the
// third. false when a point is cancelled.
bool axesOfPoints(const double* origin, double* axes) {
  for (;;) {
    double x[3], p[3], z[3], y[3];
    if (!direction(kXAxisMessage, origin, x)) return false;
    if (!direction(kPlaneMessage, origin, p)) return false;
    Take_Vector_Error();
    Unit_Normal_3D(x[0], x[1], x[2], p[0], p[1], p[2], z[0], z[1], z[2]);
    Unit_Normal_3D(z[0], z[1], z[2], x[0], x[1], x[2], y[0], y[1], y[2]);
    if (Take_Vector_Error() != 0) {
      Prompt_Message(kInLineMessage);
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      axes[3 * i] = x[i];
      axes[3 * i + 1] = y[i];
      axes[3 * i + 2] = z[i];
    }
    return true;
  }
}

// Modes 0 (three points) and 1 (origin and angles).
void define(int mode, int& changed) {
  Definition d;
  int number = 0, flag = 0;
  Get_Point_Keyed(kOriginMessage, d.origin[0], d.origin[1], d.origin[2], number, flag);
  if (number <= 0) return;
  Select_Output_Area(1);
  if (mode == la::kByPoints) {
    if (!axesOfPoints(d.origin, d.axes)) return;
    d.byPoints = true;
  } else {
    int status = 0;
    Ask_XYZ_Dialog(kAnglesDialog, d.angles[0], d.angles[1], d.angles[2], status);
    if (status != 0) return;
    bool any = false;
    for (double v : d.origin) any = any || std::abs(v) >= kShortest;
    for (double v : d.angles) any = any || std::abs(v) >= kShortest;
    if (!any) return;
    World_To_Local(d.origin[0], d.origin[1], d.origin[2]);
    if (d.angles[0] != 0 || d.angles[1] != 0 || d.angles[2] != 0) changed = 1;
  }
  g_definition = d;
  redrawIcon(applyDefinition);
  ++g_depth;
  Open_Message_Window();
  Window_Message(kSetMessage);
  workingPlaneFromAxes();
  // Turned axes and a grid that is on (it lies in the new plane) need the
  // picture drawn again.
  if (d.byPoints || Get_Grid_Mode() == 1) changed = 1;
}

std::string slotName(int slot) { return Stored_Axes_Names.names[slot].str(); }

// The position chosen in the list of stored axes; for retrieve the
// previous and the world axes come first (result -1 and 0), then the
// slots. kNothingChosen when nothing was chosen.
int chooseSlot(int mode) {
  std::vector<std::string> list;
  if (mode == la::kRetrieve) {
    for (int m : {kPreviousEntry, kWorldEntry})
      list.push_back(yv::fixedField(yv::trimmedRight(yv::messageText(m)), yv::kStoredNameChars));
  } else if (Local_Axes_State.on == 0) {
    Prompt_Message(kNotOnMessage);
    return kNothingChosen;
  }
  for (int slot = 1; slot <= yv::kStoredAxesSlots; ++slot) list.push_back(slotName(slot));
  const int title = mode == la::kRetrieve ? kRetrieveTitle
                    : mode == la::kStore  ? kStoreTitle
                                          : kDeleteTitle;
  int choice = 1, result = 0;
  Select_From_List(choice, result, list, title, 0, kListKind, static_cast<int>(list.size()),
                   yv::kStoredNameChars);
  if (choice <= 0) return kNothingChosen;
  return mode == la::kRetrieve ? choice - 2 : choice;
}

void store(int slot) {
  std::string entry(yv::trimmedRight(slotName(slot)));
  if (entry.empty()) {
    char text[16];
    std::snprintf(text, sizeof text, "AXES%4d", slot);
    entry = text;
  }
  std::string name;
  int status = 0;
  Ask_Text(kNameMessage, entry, name, yv::kStoredNameChars, status);
  if (status != 0) return;
  Stored_Axes_Names.names[slot].set(yv::trimmedRight(name));
  if (slot > Stored_Axes_Names.highestSlot) Stored_Axes_Names.highestSlot = slot;
  for (int i = 0; i < yv::kMatrixWords; ++i)
    Local_Axes_State.storedAxes[slot - 1][i] = Local_Axes_State.localToWorld[i];
}

int g_retrieveCode = 0;
void setRetrieved() { Set_Local_Axes(0, 0, 0, 0, 0, 0, nullptr, -g_retrieveCode); }
void popPrevious() { Save_Local_Axes(2); }

void retrieve(int result, int& changed) {
  if (result == -1) {
    changed = 0;
    if (g_depth <= 0) return;
    --g_depth;
    redrawIcon(popPrevious);
    workingPlaneFromAxes();
    changed = 1;
    return;
  }
  if (result == 0) result = kWorldResult;
  ++g_depth;
  g_retrieveCode = result;
  redrawIcon(setRetrieved);
  workingPlaneFromAxes();
  changed = 1;
}

void storedAxes(int mode, int& changed) {
  const int result = chooseSlot(mode);
  if (result == kNothingChosen) return;
  if (mode == la::kRetrieve) return retrieve(result, changed);
  if (result < 1 || result > yv::kStoredAxesSlots) return;
  if (mode == la::kStore) return store(result);
  Stored_Axes_Names.names[result].set("");
}

}  // namespace

void Local_Axes_Command(int code, int& changed) {
  changed = 0;
  if (code == la::kClearCode) {
    // The two triples of the permanent axes are not kept yet: nothing to
    // clear, the call is noted.
    YV_PENDING();
    yv::notePendingCall("Local_Axes_Command", {code});
    return;
  }
  int mode = la::kByPoints;
  if (code != la::kThreePointsCode) {
    int preset = 0, variant = 0;
    yvTakeMenuOption(preset, variant);
    if (preset < 1 || preset > la::kPresets) return;
    mode = la::kModeOfPreset[preset];
  }
  if (code == la::kPermanentUnasked) mode = la::kPermanent;
  switch (mode) {
    case la::kByPoints:
    case la::kByAngles: define(mode, changed); break;
    case la::kRetrieve:
    case la::kStore:
    case la::kDelete: storedAxes(mode, changed); break;
    case la::kDigitisingScale:
    case la::kCalibrate: Digitiser_Axes_Option(mode); break;
    default:
      YV_PENDING();
      yv::notePendingCall("Local_Axes_Command", {code, mode});
      break;
  }
}

bool Local_Axes_Mode_Built(int preset) {
  if (preset < 1 || preset > la::kPresets) return false;
  const int mode = la::kModeOfPreset[preset];
  return mode == la::kByPoints || mode == la::kByAngles || mode == la::kRetrieve ||
         mode == la::kStore || mode == la::kDelete;
}
