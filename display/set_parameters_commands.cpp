// Set > Set Parameters: each sub-option of the menu preset runs its setting.
#include "display/set_parameters_commands.h"

#include "console/typed_input.h"
#include "display/display_factor.h"
#include "display/entity_drawing.h"
#include "display/repeated_prompt.h"
#include "display/view_command.h"
#include "geometry/drawing_scale.h"
#include "gui/command_path.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"

namespace {

// The two angle settings pass this as both their low and their high bound.
constexpr double kNoLimit = 0.0;

// One inline factor: its prompt, range, INI key and whether a cancelled
// prompt still writes the key.
struct Inline_Setting {
  int message;
  double low, high;
  const char* key;
  double Misc_Options_Record::*field;
  bool writeAfterCancel;
};

// Mode 0 writes the present value under its key without asking. Otherwise the answer goes into
// Misc_Options through the reference and then to the key. After a cancel the value is unchanged,
// and writeAfterCancel decides whether that old value is still written.
void setInline(const Inline_Setting& s, int mode) {
  double& value = Misc_Options.*s.field;
  if (mode != 0) {
    double answer = value;
    int status = 0;
    Ask_Real(s.message, value, answer, s.low, s.high, status);
    if (status == 0)
      value = answer;
    else if (!s.writeAfterCancel)
      return;
  }
  Put_Misc_Real(s.key, value);
}

constexpr Inline_Setting kZoom{
    3674, 1.0, 1000.0, "InlineZoomFactor", &Misc_Options_Record::InlineZoomFactor, true};
constexpr Inline_Setting kPan{
    3675, 0.05, 1.0, "InlinePanFactor", &Misc_Options_Record::InlinePanFactor, true};
constexpr Inline_Setting kAngle{
    3676, kNoLimit, kNoLimit, "InlineAngleConstraint", &Misc_Options_Record::InlineAngleConstraint,
    true};
constexpr Inline_Setting kMagnification{3436,
                                        1.001,
                                        1000.0,
                                        "InlineMagnificationFactor",
                                        &Misc_Options_Record::InlineMagnificationFactor,
                                        false};
constexpr Inline_Setting kRotation{3435,
                                   kNoLimit,
                                   kNoLimit,
                                   "InlineRotationIncAngle",
                                   &Misc_Options_Record::InlineRotationIncAngle,
                                   false};

// These three are asked until answered: a cancel asks again, and only an
// input that has ended keeps the present value.
void tolerance(int) {
  Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  // The user sees and enters the size divided by the drawing scale, and the answer is multiplied
  // back: a displaySize of 10 at scale 5 is offered as 2, and an answer of 3 stores 15.
  const double answer =
      Ask_Real_Until_Answered(1014, d.displaySize / d.drawingScale, 0.001, 1000.0);
  d.displaySize = answer * d.drawingScale;
  // Kept beside displaySize as its double, so both must change together.
  d.twiceDisplaySize = 2.0 * d.displaySize;
}

void resolution(int) {
  Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  d.sizeFactor = Ask_Real_Until_Answered(1012, d.sizeFactor, 0.25, 25.0);
}

void lineTypeScaling(int) {
  // The factor is set before the picture is redrawn, so that the redraw comes after the change.
  Set_Display_Factor(Ask_Real_Until_Answered(3646, Drawing_Scale_Common.displayFactor, 1e-6, 1e6));
  Redraw_Picture();
}

// A changed unit changes every size on the screen.
void unit(int) {
  // Choose_Unit returns nothing, so comparing the index before and after is how a change is
  // noticed; an unchanged unit costs no redraw.
  const int before = Drawing_Scale_Common.unitIndex;
  Choose_Unit();
  if (Drawing_Scale_Common.unitIndex != before) Redraw_All_Views();
}

constexpr int kRangeVariant = 2;
void referencePointsOrRange(int variant) {
  // Only variant 2 opens the range; any other value that gets here, 0 included, goes to the
  // reference points.
  if (variant == kRangeVariant)
    Define_Range();
  else
    Define_Reference_Points();
}

// These wrappers give the table its one signature. They drop the menu variant and, where the
// setting takes a mode, pass 1, so the user is asked instead of the present value just being
// written.
void rotation(int) { Set_Inline_Rotation_Inc(1); }
void magnification(int) { Set_Inline_Magnification(1); }
void zoomFactor(int) { Set_Inline_Zoom_Factor(1); }
void panFactor(int) { Set_Inline_Pan_Factor(1); }
void printChoice(int) { Set_Print_Choice(); }
void hatching(int) { Define_Hatch_Spacings(); }
// Goes to the question whether the constraint is on, not straight to Set_Inline_Angle_Constraint,
// which handles only the step value.
void angleConstraint(int) { Set_Angle_Constraint_Mode(1); }
void offsets(int) { Define_Offset_Point(1); }

struct Setting_Row {
  int sub;
  void (*run)(int variant);
};
// Both the command and Parameter_Setting_Built search this table, so a new row makes a sub-option
// run and also reports it as built. Rows are matched by sub, not by position, and the first match
// wins.
constexpr Setting_Row kSettings[] = {
    {1, unit},
    {2, tolerance},
    {3, resolution},
    {4, offsets},
    {5, hatching},
    {6, referencePointsOrRange},
    {7, rotation},
    {8, magnification},
    {9, lineTypeScaling},
    {10, zoomFactor},
    {11, panFactor},
    {12, angleConstraint},
    {13, Set_Pan_Two_Points},
    {14, printChoice},
};

const Setting_Row* settingOf(int sub) {
  for (const Setting_Row& row : kSettings)
    if (row.sub == sub) return &row;
  return nullptr;
}

constexpr int kLastVariant = 2;

}  // namespace

void Set_Inline_Zoom_Factor(int mode) { setInline(kZoom, mode); }
void Set_Inline_Pan_Factor(int mode) { setInline(kPan, mode); }
void Set_Inline_Angle_Constraint(int mode) { setInline(kAngle, mode); }
void Set_Inline_Magnification(int mode) { setInline(kMagnification, mode); }
void Set_Inline_Rotation_Inc(int mode) { setInline(kRotation, mode); }

void Set_Pan_Two_Points(int variant) { Put_Misc_Int("Pan2Pts", variant == 1 ? 0 : 1); }

void Set_Print_Choice() {
  int choice = 0;
  Get_Misc_Int("PrintChoice", choice, 0);
  // The second argument is the opposite of the stored choice: a stored 1 passes 0, a stored 0
  // passes 1. A negative answer leaves the key as it was.
  const int answer = Ask_Yes_No(3376, choice != 0 ? 0 : 1);
  if (answer >= 0) Put_Misc_Int("PrintChoice", answer);
}

bool Parameter_Setting_Built(int sub, int /*variant*/) { return settingOf(sub) != nullptr; }

void Parameter_Settings_Command() {
  int sub = 0, variant = 0;
  yvTakeMenuOption(sub, variant);
  // Only the upper limit of the variant is tested, so 0 and negative variants reach the setting,
  // while variant 3 ends even a known sub-option.
  if (variant > kLastVariant || sub == 0) return;
  const Setting_Row* row = settingOf(sub);
  if (row == nullptr) return;  // no setting of that number
  row->run(variant);
}
