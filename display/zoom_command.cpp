// The zoom and pan command: what kind of window change is wanted (from the
// code, the menu preset or the user's choice), the change itself, the
// redraw after it and the repeats of factor zooms and pans.
#include <cmath>

#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/drawing_counts.h"
#include "console/point_input.h"
#include "database/selection_state.h"
#include "display/capture_buffer.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/menu_view_commands.h"
#include "display/regeneration.h"
#include "display/view_command_log.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/zoom_area_state.h"
#include "display/zoom_pan.h"
#include "graphics/device_output.h"
#include "graphics/expose.h"
#include "graphics/redraw_timing.h"
#include "gui/command_path.h"
#include "gui/toolbar.h"
#include "links/command_start.h"
#include "links/hot_link_mode.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"
#include "solids/model_output.h"
#include "symbols/viewport_clip.h"

namespace {

using namespace yv::zoom;

enum class Repeat { none, point, pan };

struct Action {
  int kind = 0;
  int area = 1;
  double factor = 0.0;
  int inlineState = 0;
  Repeat repeat = Repeat::none;
};

// Choices of the zoom menu, the list and the dialog.
constexpr int kRevertChoice = 8, kParametersChoice = 9, kLimitsChoice = 11;
constexpr int kDialogItems = 11, kShortDialogItems = 9;
constexpr int kButtonCode = -6, kRealCode = 3, kWholeCode = 2, kToggleCode = 1;
constexpr int kRevertView = -1;

bool layoutOn() { return Viewport_Layout.count > 1; }

// The choice made for a preset or by the user into an action.
struct Choice_Row {
  int kind;
  int factorSign;  // 1 the zoom factor, -1 its inverse, 0 none
  Repeat repeat;
};
const Choice_Row kChoiceRows[] = {
    {kFit, 0, Repeat::none},
    {kBoxToBox, 0, Repeat::none},
    {kZoomInBox, 0, Repeat::none},
    {kZoomOutBox, 0, Repeat::none},
    {kCentreFactor, 0, Repeat::none},
    {kCentreFactor, 1, Repeat::point},
    {kCentreFactor, -1, Repeat::point},
};

double zoomFactor(int sign) {
  const double f = Misc_Options.InlineZoomFactor;
  return sign > 0 ? f : sign < 0 && f != 0.0 ? 1.0 / f : 0.0;
}

// The dialog of the zoom choice; the choice, or below 1 when it ended.
int zoomDialog(int sub) {
  const int n = sub == 0 ? kDialogItems : kShortDialogItems;
  for (;;) {
    int codes[kDialogItems], prompts[kDialogItems];
    double values[kDialogItems] = {}, ranges[2 * kDialogItems] = {};
    std::string texts[kDialogItems];
    for (int i = 0; i < kChoices; ++i) codes[i] = kButtonCode, prompts[i] = kChoiceFirstMessage + i;
    codes[8] = kRealCode, prompts[8] = kFactorMessage, values[8] = Misc_Options.InlineZoomFactor;
    ranges[16] = 1e-6, ranges[17] = 1e6;
    codes[9] = kWholeCode, prompts[9] = kExtentsModeMessage;
    values[9] = Zoom_State.dialogExtents, ranges[18] = 0, ranges[19] = 1;
    codes[10] = kToggleCode, prompts[10] = kLimitsMessage;
    values[10] = Zoom_Limits_Box.state != 0 ? 1 : 0;
    if (Zoom_Limits_Box.state == 0) {
      for (int i = 0; i < 6; ++i)
        Zoom_Limits_Box.box[i] = i % 2 == 0 ? -kDefaultLimit : kDefaultLimit;
    }
    int result = 0;
    Option_Dialog(kChoiceTitle, n, codes, prompts, values, texts, 1, ranges, result);
    if (result < 0) return result;
    if (values[8] > 0.0) {
      Misc_Options.InlineZoomFactor = values[8];
      Put_Misc_Real("InlineZoomFactor", values[8]);
    }
    if (n > kShortDialogItems) {
      Zoom_State.dialogExtents = static_cast<int>(std::lround(values[9]));
      Zoom_State.extentsMode = Zoom_State.dialogExtents;
      Zoom_State.dialogRan = 1;
    }
    if (result != kLimitsChoice) return result;
    if (values[10] == 0.0) {
      Zoom_Limits_Box.state = -Zoom_Limits_Box.state;
    } else {
      int state = Zoom_Limits_Box.state;
      Edit_Zoom_Limits(state);
    }
  }
}

// The user's choice: the list in the commands that ask by list, else the
// dialog. Below 1 when nothing was chosen.
int askChoice(int sub) {
  const int command = yv::lastCommandCode();
  if (command == 1 || command == 3) {
    int choice = 0, kind = 0;
    Choose_Option(choice, kChoiceFirstMessage, kChoices, kind, kChoiceTitle);
    return kind >= 3 ? 0 : choice;
  }
  return zoomDialog(sub);
}

// The menu preset (8 and 9 swapped); 0 when there is none or it asks for
// the choice itself.
int presetChoice() {
  int choice = -1, variant = 0;
  yvTakeMenuOption(choice, variant);
  if (choice == kRevertChoice) return 0;  // the menu's Set Zoom Parameters: ask
  if (choice == kParametersChoice) return kRevertChoice;
  return choice >= 1 ? choice : 0;
}

// The action of a menu choice; false when the command ends.
bool choiceAction(int sub, Action& a) {
  for (;;) {
    int choice = sub != 1 ? presetChoice() : 0;
    if (choice < 1) choice = askChoice(sub);
    if (choice < 1 || choice > kRevertChoice) return false;
    if (choice == kRevertChoice) {
      int item = kRevertView;
      Stored_Views_Command(item);
      if (sub == 1) continue;
      return false;
    }
    const Choice_Row& row = kChoiceRows[choice - 1];
    // A zoom factor of 0 cannot zoom: the choice is offered again.
    if (row.factorSign != 0 && zoomFactor(row.factorSign) == 0.0) {
      sub = 1;
      continue;
    }
    a.kind = row.kind;
    a.factor = zoomFactor(row.factorSign);
    a.repeat = row.repeat;
    return true;
  }
}

// The action of a negative code -n with its sub code.
Action negativeAction(int code, int sub) {
  Action a;
  const int n = -code;
  if (code == kCentreOrigin || code == kVisibleFit || code == kSlackFit) {
    a.kind = code == kSlackFit && Is_Slideshow_Running() != 0 ? kVisibleFit : code;
    return a;
  }
  if (sub == 2 || sub == 3) {
    a.kind = kCentreFactor, a.inlineState = 1, a.factor = zoomFactor(sub == 2 ? 1 : -1);
  } else if (sub == 4) {
    a.kind = kZoomInBox;
  } else if (sub >= 11) {
    a.kind = kCentreFactor, a.inlineState = sub, a.factor = 1.0;
  } else {
    a.kind = kFit;
    a.area = layoutOn() ? n : 1;
  }
  return a;
}

// The action of the code; false when the command ends at once.
bool chooseAction(int code, int sub, Action& a) {
  if (code < 0) {
    a = negativeAction(code, sub);
    return true;
  }
  if (code == kPan || code == kViewportPan) {
    a.kind = code;
    a.repeat = Repeat::pan;
    if (code == kViewportPan && layoutOn()) {
      int status = 0;
      Pick_Viewport(status);
      if (status >= 3) return false;
      a.area = Viewport_Output_State.currentWindow;
    }
    return true;
  }
  if (code == kBoxToBox) {
    a.kind = kFit;
    return true;
  }
  return choiceAction(sub, a);
}

void redrawPicture() {
  const Zoom_State_Record& z = Zoom_State;
  if (Zoom_Area_State.zoomOneViewport != 0) {
    Presentation_State.transitionOverride = 1;
    Redraw_Picture();
  } else if (z.inlineStep != 0 && layoutOn()) {
    Clear_Output_Area(Zoom_Area_State.savedArea);
    Regenerate_Display(yv::regen::kFull);
  } else if (z.inlineStep != 0 || Link_Or_Show_Mode() != 0 || get_toolbar_mode() >= 4) {
    Redraw_With_Overlay(z.inlineStep != 0 ? 9 : 0);
  } else {
    Limit_To_Current_Viewport(0);
    if (layoutOn()) {
      int mode = yv::regen::kFull;
      redraw_timed(mode);
    } else {
      Redraw_Picture();
    }
    Enable_All_Viewports();
    flushg();
  }
}

// Nothing is drawn while the lines go to the model writer; the capture of a
// dragged picture is off for the redraw.
void redraw() {
  if (Model_Output_State.active != 0) return;
  const int captured = Capture_Buffer.count;
  Capture_Buffer.count = yv::capture::kNone;
  redrawPicture();
  Capture_Buffer.count = captured;
}

void run(const Action& a, int transition) {
  Zoom_State.inlineState = a.inlineState;
  for (;;) {
    Presentation_State.transitionOverride = transition;
    int kind = a.kind, fitted = 0;
    Set_View_Window(kind, fitted, a.area, a.factor);
    if (kind > kViewportPan) return;
    Reset_Transforms();
    Save_Viewport_State();
    redraw();
    Update_Status_Line();
    if (a.repeat == Repeat::pan) yv::showSelectionFenceAfterRedraw();  // it moves with the view
    if (a.repeat == Repeat::none || a.inlineState != 0) return;
  }
}

}  // namespace

void Zoom_Command(int& code, int& flag) {
  const yv::View_Command_Note note("zoom", {code, flag});
  if (Redraw_Link_State.redrawGuard != 0) return;
  // A viewport symbol's clip left from an interrupted drawing ends here.
  if (Viewport_Clip_State.clippingSymbol != 0) End_Viewport_Clip(0, 1);
  if (flag == 0 && Is_Drawing_Empty() != 0) return;
  Zoom_State_Record& z = Zoom_State;
  const int savedMode = z.extentsMode;
  z.dialogRan = 0;
  if (code == kVisibleFit || code == kSlackFit) z.extentsMode = 1;
  z.inlineState = 0;
  const int transition = Presentation_State.transitionOverride;
  Action a;
  if (chooseAction(code, flag, a)) run(a, transition);
  z.inlineState = 0;
  z.extentsMode = z.dialogRan != 0 ? z.dialogExtents : savedMode;
  Update_Status_Line();
  Deferred_Redraw(0);
  set_screen_save(0);
}
