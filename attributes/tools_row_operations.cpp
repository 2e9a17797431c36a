// The operations of the tools group's rows that are a call or two each:
// the status mode word, the layout list, the attribute items, the pens, the
// highlight, the KIRN programs and macros, the cursor type and the settings
// of group 13 that other commands carry out.
#include <string>

#include "attributes/attribute_display.h"
#include "attributes/macro_programs.h"
#include "attributes/session_flags.h"
#include "attributes/tools_operations.h"
#include "attributes/tools_rows.h"
#include "attributes/viewport_layouts.h"
#include "base/fixed_text.h"
#include "commands/viewport_links.h"
#include "console/digitiser_input.h"
#include "console/cursor_digitiser.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/highlight_entities.h"
#include "display/entity_drawing.h"
#include "display/pen_activation.h"
#include "graphics/rubber_band.h"

namespace {

constexpr int kStatusOnGroup = 3, kOnItem = 2, kDigitiserItem = 2;
constexpr int kAskLayout = 0;
constexpr int kCarrierItem = 3, kListingItem = 4;
constexpr int kAllPensAsked = 0;
constexpr int kAskProgram = -1;
constexpr int kMacroKind = 19, kMacroPrompt = 4048;
constexpr int kTrueTypeOn = 3, kTrueTypeOff = 4;
constexpr int kRefsymLayers = 17;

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

}  // namespace

namespace yv::tools {

// Group 3 item 2 sets the word to 1, group 3 otherwise to -1, group 4 to 0;
// group 4 item 2 switches the digitiser on instead. A digitiser in use goes
// back to the mouse first.
void setStatusMode(int group, int item) {
  if (group != kStatusOnGroup && item == kDigitiserItem) {
    Digitiser_On();
    return;
  }
  if (Cursor_Digitiser_Block.active != 0) Digitiser_Off();
  const int word = group == kStatusOnGroup ? (item == kOnItem ? 1 : -1) : 0;
  Set_Status_Mode_Word(word);
}

void selectLayout(int) { Select_Viewport_Layout(kAskLayout); }

// Options > Non Graphics Attributes: Attach (1), Define Entity Number as NGA
// (2) and Specify Control File (9) through the attach command; Specify (3)
// and Inquire (4) NGA for SubDrawing.
void attributeItem(int item) {
  if (item == kCarrierItem || item == kListingItem) {
    Show_Picked_Entity_NGA(item);
    return;
  }
  int word = item;
  Attach_NGA_Command(0, word);
}

void activatePens(int) { Activate_Pens_Command(); }

void highlightEntities(int) { Highlight_Entities_Command(kAllPensAsked); }

void runKirn(int) { Run_Kirn_Program(kAskProgram); }

// Options > Macro Command Sequences > Execute: the macro file asked for by
// name (the last one run proposed), then run.
void executeMacro(int) {
  std::string answer(256, ' ');
  int length = 0, cancel = 0;
  Prompt_File_Name(0, kMacroPrompt, yv::lastMacroName(), answer, kMacroKind, length, cancel);
  if (cancel != 0) return;
  Run_Macro_File(0, yv::usedText(answer), -1);
}

// Macro Symbols > Execute Macro Symbol File: the file asked for.
void executeMacroSymbols(int) {
  int status = 0;
  Run_Macro_Symbol_File(std::string(), status, -1);
}

void shellMenu(int) { Shell_Command_Menu(); }

// The drawing window's cursor between the cross-hair and the marks.
void toggleCursorType(int) {
  int type = 0;
  get_cursor_type(type);
  type = type == yv::echo::kCrosshairCursor ? yv::echo::kMarksCursor : yv::echo::kCrosshairCursor;
  set_cursor_type(type);
}

bool drawingModeOptions(int) {
  Drawing_Mode_Options();
  return true;
}

bool drawing3DOptions(int) { return Drawing_3D_Options(); }

// Set > True Type Fonts On (3), Off (4) and Toggle (5).
bool trueTypeFonts(int item) {
  int& display = Session_Flags.trueTypeDisplay;
  display = item == kTrueTypeOn ? 1 : item == kTrueTypeOff ? 0 : (display != 0 ? 0 : 1);
  Redraw_Picture();
  return true;
}

bool viewportLink(int item) {
  for (const Viewport_Link_Row& row : kViewportLinks) {
    if (row.item != item) continue;
    int status = 0;
    if (row.all)
      Unlink_All_Viewport_Symbols(row.kind);
    else
      Refsym_Viewport_Link(row.curve, row.box, status, row.kind);
  }
  return true;
}

// Set > User View Port > Define View Port (11, 12) and Define Layer On/Off
// for Ref Sym (17).
bool layerList(int item) {
  if (item == kRefsymLayers)
    Define_Refsym_Layers();
  else
    Define_Viewport_Layers();
  return true;
}

}  // namespace yv::tools
