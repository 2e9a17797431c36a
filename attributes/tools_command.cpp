// The tools and settings command group. Built: Options > Macro Command
// Sequences > Execute (group 10), the grid switch of the
// display options and of the toolbox's "SNAP" button (group 1 with the grid
// mode, also any group outside 1 to 13, and group 2 for off), Set > True
// Type Fonts On, Off and Toggle (group 13, items 3 to 5) and the viewport
// links of Set > User View Port (group 13, items 13-16 and 23-26); the
// other items are not part of the program yet and do nothing.
#include "attributes/attribute_display.h"
#include "attributes/session_flags.h"
#include "attributes/tools_operations.h"
#include "attributes/viewport_layouts.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "base/fixed_text.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "commands/command_end.h"
#include "commands/viewport_links.h"
#include "display/entity_drawing.h"
#include "attributes/tools_command.h"
#include "graphics/grid_state.h"
#include "gui/screen_layout_services.h"
#include "links/command_start.h"
#include "shell/ini_access.h"

namespace {

constexpr int kGridModeGroup = 1, kGridOffGroup = 2, kSettingsGroup = 13;
constexpr int kLastGroup = 13;
constexpr int kMacroGroup = 10, kMacroSymbolItem = 2;
constexpr int kMacroKind = 19, kMacroPrompt = 4048;
constexpr int kGridOff = -1;
constexpr int kTrueTypeOn = 3, kTrueTypeOff = 4, kTrueTypeToggle = 5;

// Set > User View Port: reference symbols (13 to 16) and bitmaps (23 to 26)
// associated with a curve or a rectangle as their viewport, dis-associated,
// or all of them dis-associated.
struct Viewport_Link_Row {
  int item;
  int curve, box;  // the clipping asked for; neither takes it away
  int kind;        // 0 reference symbols, 1 bitmaps
  bool all;        // every symbol of the kind
};
constexpr Viewport_Link_Row kViewportLinks[] = {
    {13, 1, 0, 0, false}, {14, 0, 1, 0, false}, {15, 0, 0, 0, false}, {16, 0, 0, 0, true},
    {23, 1, 0, 1, false}, {24, 0, 1, 1, false}, {25, 0, 0, 1, false}, {26, 0, 0, 1, true},
};

const Viewport_Link_Row* viewportLink(int group, int item) {
  if (group != kSettingsGroup) return nullptr;
  for (const Viewport_Link_Row& row : kViewportLinks) {
    if (row.item == item) return &row;
  }
  return nullptr;
}

void linkViewport(const Viewport_Link_Row& row) {
  int status = 0;
  if (row.all)
    Unlink_All_Viewport_Symbols(row.kind);
  else
    Refsym_Viewport_Link(row.curve, row.box, status, row.kind);
  // After every item of the group the TrueType display is the default.
  Session_Flags.trueTypeDefault = Session_Flags.trueTypeDisplay;
  Put_Misc_Int("TTF", Session_Flags.trueTypeDisplay);
}

// Group 1 and every group outside the thirteen set the grid mode to the item.
bool setsGridMode(int group) { return group == kGridModeGroup || group < 1 || group > kLastGroup; }

bool switchesTrueType(int group, int item) {
  return group == kSettingsGroup && item >= kTrueTypeOn && item <= kTrueTypeToggle;
}

// The TrueType display after an item of the True Type Fonts menu.
int trueTypeAfter(int item, int display) {
  switch (item) {
    case kTrueTypeOn: return 1;
    case kTrueTypeOff: return 0;
    default: return display != 0 ? 0 : 1;
  }
}

void switchTrueType(int item) {
  Session_Flags.trueTypeDisplay = trueTypeAfter(item, Session_Flags.trueTypeDisplay);
  Redraw_Picture();
  // The display becomes the default the drawing passes return to, and the
  // next start begins with it.
  Session_Flags.trueTypeDefault = Session_Flags.trueTypeDisplay;
  Put_Misc_Int("TTF", Session_Flags.trueTypeDisplay);
}

bool executesMacro(int group, int item) { return group == kMacroGroup && item != kMacroSymbolItem; }

// Options > Non Graphics Attributes: Attach (1), Define Entity Number as NGA
// (2) and Specify Control File (9) through the attach command; Specify (3)
// and Inquire (4) NGA for SubDrawing.
constexpr int kAttributeGroup = 6, kSubDrawingCarrier = 3, kSubDrawingListing = 4;
bool attributeItem(int group, int item) {
  return group == kAttributeGroup && (item == 1 || item == 2 || item == 9 ||
                                      item == kSubDrawingCarrier || item == kSubDrawingListing);
}
void runAttributeItem(int item) {
  if (item == kSubDrawingCarrier || item == kSubDrawingListing) {
    Show_Picked_Entity_NGA(item);
    return;
  }
  int word = item;
  Attach_NGA_Command(0, word);
}

// Set > User View Port > Define View Port (11, 12) and Define Layer On/Off
// for Ref Sym (17).
constexpr int kViewportLayers = 11, kViewportLayersToo = 12, kRefsymLayers = 17;
bool layerListItem(int group, int item) {
  return group == kSettingsGroup &&
         (item == kViewportLayers || item == kViewportLayersToo || item == kRefsymLayers);
}
void defineLayerList(int item) {
  if (item == kRefsymLayers)
    Define_Refsym_Layers();
  else
    Define_Viewport_Layers();
  Session_Flags.trueTypeDefault = Session_Flags.trueTypeDisplay;
  Put_Misc_Int("TTF", Session_Flags.trueTypeDisplay);
}

// Options > Macro Command Sequences > Execute: the macro file asked for by
// name (the last one run proposed), then run.
void executeMacro() {
  std::string answer(256, ' ');
  int length = 0, cancel = 0;
  Prompt_File_Name(0, kMacroPrompt, yv::lastMacroName(), answer, kMacroKind, length, cancel);
  if (cancel != 0) return;
  Run_Macro_File(0, yv::usedText(answer), -1);
}

}  // namespace

namespace yv {
bool toolsCommandBuilt(int group, int item) {
  return setsGridMode(group) || group == kGridOffGroup || switchesTrueType(group, item) ||
         viewportLink(group, item) != nullptr || executesMacro(group, item) ||
         attributeItem(group, item) || layerListItem(group, item);
}
}  // namespace yv

void Tools_Command(int& code, int& argument) {
  if (!yv::toolsCommandBuilt(code, argument)) {
    YV_PENDING();
    yv::notePendingCall("Tools_Command", {code, argument});
    return;
  }
  int word = 0;
  Begin_Command(word);
  // Switching the grid draws it once in exclusive-or: on, it shows; off,
  // the same drawing takes it away.
  if (setsGridMode(code))
    Set_Grid_Mode(argument);
  else if (code == kGridOffGroup)
    Set_Grid_Mode(kGridOff);
  else if (executesMacro(code, argument))
    executeMacro();
  else if (const Viewport_Link_Row* row = viewportLink(code, argument))
    linkViewport(*row);
  else if (attributeItem(code, argument))
    runAttributeItem(argument);
  else if (layerListItem(code, argument))
    defineLayerList(argument);
  else
    switchTrueType(argument);
  End_Entity_Command();
}
