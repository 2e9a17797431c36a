// Set > Axes: the local axes defined by three points or by an origin and
// three angles, stored under names, retrieved (the previous axes, the world
// axes or a stored set), deleted, or made permanent by moving and turning
// the whole drawing into them. Every change recomputes the working plane
// from the new axes. The digitiser options are the digitiser's own.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/edit_permission.h"
#include "database/journal.h"
#include "database/records.h"
#include "display/axes_from_points.h"
#include "display/digitiser_options.h"
#include "display/local_axes_command.h"
#include "display/stored_views.h"
#include "display/view_command.h"
#include "files/whole_drawing.h"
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
constexpr int kNameMessage = 889, kBlockedMessage = 1335;
constexpr int kRetrieveTitle = 886, kStoreTitle = 887, kDeleteTitle = 888;
constexpr int kWorldResult = 99;
constexpr int kAnglesDialog = 6;
constexpr double kShortest = la::kShortest;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr int kCancelled = 3, kEraseIcon = 99;
constexpr int kJournalled = 1;  // Transform_Whole_Drawing mode: move first, journal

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
    double x[3], p[3];
    if (!direction(kXAxisMessage, origin, x)) return false;
    if (!direction(kPlaneMessage, origin, p)) return false;
    if (Unit_Axes_Of_Directions(x, p, axes)) return true;
    Prompt_Message(kInLineMessage);
  }
}

// The second triple's last value blocks every definition of axes.
bool definitionBlocked() {
  return Drawing_Counts.real(yv::counts::kRealAxesTriples + yv::counts::kAxesTripleReals - 1) !=
         0.0;
}

bool anyAbove(const double* origin, const double* angles) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(origin[i]) >= kShortest || std::abs(angles[i]) >= kShortest) return true;
  return false;
}

// Mode 4: the whole drawing moved and turned so that the axes become the
// world axes (one undo step), then the offset point. Code -1 takes the
// second current point as the origin, turns nothing and asks nothing.
void permanent(int code, int& changed) {
  Definition d;
  const bool unasked = code == la::kPermanentUnasked;
  if (unasked) {
    for (int i = 0; i < 3; ++i) d.origin[i] = Current.further[i];
  } else {
    int number = 0, flag = 0;
    Get_Point_Keyed(kOriginMessage, d.origin[0], d.origin[1], d.origin[2], number, flag);
    if (number <= 0) return;
    Select_Output_Area(1);
    int status = 0;
    Ask_XYZ_Dialog(kAnglesDialog, d.angles[0], d.angles[1], d.angles[2], status);
    if (status != 0) return;
  }
  if (!anyAbove(d.origin, d.angles)) return;
  double turn[3];
  for (int i = 0; i < 3; ++i) turn[i] = -d.angles[i] * kRadiansPerDegree;
  Clear_Local_Axes_Triples();
  // One undo step of its own: Undo puts the drawing back, and only that.
  Journal_Step(0);
  // The first angle turns about z; the other two are only journalled.
  Transform_Whole_Drawing(d.origin[0], d.origin[1], d.origin[2], turn[2], turn[1], turn[0],
                          kJournalled);
  Define_Offset_Point(unasked ? 0 : 1);
  changed = 1;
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
    if (!anyAbove(d.origin, d.angles)) return;
    World_To_Local(d.origin[0], d.origin[1], d.origin[2]);
    if (d.angles[0] != 0 || d.angles[1] != 0 || d.angles[2] != 0) changed = 1;
  }
  g_definition = d;
  redrawIcon(applyDefinition);
  ++g_depth;
  // The message line says so; the message window stays shut, as it would
  // hide the toolboxes after the command has ended.
  Window_Message(kSetMessage);
  Working_Plane_From_Axes();
  // Turned axes and a grid that is on (it lies in the new plane) need the
  // picture drawn again.
  if (d.byPoints || Get_Grid_Mode() == 1) changed = 1;
}

std::string slotName(int slot) { return Stored_Axes_Names.names[slot].str(); }

// The position chosen in the list of stored axes: for retrieve -1 the
// previous and 0 the world axes, then the slots; -9 when nothing was chosen.
int chooseSlot(int mode) {
  const int title = mode == la::kRetrieve ? kRetrieveTitle
                    : mode == la::kStore  ? kStoreTitle
                                          : kDeleteTitle;
  const int retrieving = mode == la::kRetrieve ? 1 : 0;
  int result = la::kNothingChosen;
  Local_Axes_List(title, retrieving, 1 - retrieving, result);
  return result;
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
    Working_Plane_From_Axes();
    changed = 1;
    return;
  }
  if (result == 0) result = kWorldResult;
  ++g_depth;
  g_retrieveCode = result;
  redrawIcon(setRetrieved);
  Working_Plane_From_Axes();
  changed = 1;
}

void storedAxes(int mode, int& changed) {
  const int result = chooseSlot(mode);
  if (result == la::kNothingChosen) return;
  if (mode == la::kRetrieve) return retrieve(result, changed);
  if (result < 1 || result > yv::kStoredAxesSlots) return;
  if (mode == la::kStore) return store(result);
  Stored_Axes_Names.names[result].set("");
}

}  // namespace

void Working_Plane_From_Axes() {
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

void Clear_Local_Axes_Triples() {
  for (int i = 0; i < yv::counts::kAxesTripleReals; ++i)
    Drawing_Counts.setReal(yv::counts::kRealAxesTriples + i, 0.0);
}

void Local_Axes_Command(int code, int& changed) {
  changed = 0;
  if (code == la::kClearCode) {
    Clear_Local_Axes_Triples();
    return;
  }
  int mode = la::kByPoints;
  if (code == la::kPermanentUnasked) {
    mode = la::kPermanent;
  } else if (code != la::kThreePointsCode) {
    int preset = 0, variant = 0;
    yvTakeMenuOption(preset, variant);
    if (preset < 1 || preset > la::kPresets) return;
    mode = la::kModeOfPreset[preset];
  }
  const bool defines = mode == la::kByPoints || mode == la::kByAngles || mode == la::kPermanent;
  if (defines && definitionBlocked()) {
    Prompt_Message(kBlockedMessage);
    return;
  }
  switch (mode) {
    case la::kByPoints:
    case la::kByAngles: define(mode, changed); break;
    case la::kPermanent: permanent(code, changed); break;
    case la::kRetrieve:
    case la::kStore:
    case la::kDelete: storedAxes(mode, changed); break;
    case la::kDigitisingScale:
    case la::kCalibrate: Digitiser_Axes_Option(mode); break;
    default: break;
  }
}

bool Local_Axes_Mode_Built(int preset) { return preset >= 1 && preset <= la::kPresets; }
