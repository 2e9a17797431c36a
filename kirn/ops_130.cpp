// Opcodes 130-139: a point in the local axes, the wait, the pause, the
// message box, the hatch parameter groups, a filled plane redraw, the local
// axes and the colour code, pen and line-style code of the drawing and of
// entities.
#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "console/dialog_forms.h"
#include "console/macro_state.h"
#include "console/message_box_dialog.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/hatch_state.h"
#include "display/local_axes_command.h"
#include "geometry/local_axes.h"
#include "graphics/axes_icon.h"
#include "graphics/entity_queries.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/string_pool.h"
#include "solids/unpack.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::putReal;

constexpr int kBoxTextChars = 80, kBoxTextBlanked = 8;
constexpr int kPatternGroups = 5;
constexpr int kValuesOfGroup[kPatternGroups + 1] = {0, 1, 1, 1, 2, 3};
constexpr int kPatternBase = 200;
constexpr double kAxesResetBelow = -990.0;
constexpr int kAxesReset = -99;
constexpr int kEraseIcon = 99, kDrawIcon = 1;

// A string of the program as a text of width characters, blank-padded.
std::string fixedString(int number, int width) {
  std::string text;
  int length = 0;
  Kirn_Get_String(number, text, width, length);
  text.resize(std::min(text.find('\0'), text.size()));
  return yv::fixedField(text, static_cast<std::size_t>(width));
}

// 130: point n in the local axes.
void localPoint() {
  const int address = popInt();
  const int n = popInt();
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  World_To_Local(x, y, z);
  putReal(address, x);
  putReal(address + 1, y);
  putReal(address + 2, z);
}

// 132: the mode stays on the stack.
void pauseForKey() {
  int mode = getInt(Kirn_Machine.sp);
  Pause_For_Key(mode);
}

// 133: the title stays on the stack; the variable chooses the buttons and
// receives the answer. A one-button box cannot be cancelled.
void messageBox() {
  const int address = popInt();
  const int textNumber = popInt();
  const int titleNumber = getInt(Kirn_Machine.sp);
  std::string text = fixedString(textNumber, kBoxTextChars);
  text.replace(kBoxTextChars - kBoxTextBlanked, kBoxTextBlanked, kBoxTextBlanked, ' ');
  const std::string title = fixedString(titleNumber, kBoxTextChars);
  int mode = getInt(address);
  const bool oneButton = mode == 0;
  if (oneButton) Set_No_Cancel(1);
  Message_Box_Dialog(yv::usedText(title), yv::usedText(text), mode);
  if (oneButton) Set_No_Cancel(0);
  putInt(address, mode);
}

// 134: group k's values as tenths in base 200, the first most significant;
// the reals a group does not use are dropped.
void hatchGroup() {
  const int k = popInt();
  if (k < 1 || k > kPatternGroups) {
    yv::kirn::moveSp(-3);
    return;
  }
  const int n = kValuesOfGroup[k];
  yv::kirn::moveSp(-(3 - n));
  double values[3] = {};
  for (int i = n - 1; i >= 0; --i) values[i] = popReal();
  int word = 0;
  for (int i = 0; i < n; ++i)
    word = static_cast<int>(std::lround(values[i] * 10.0)) + word * kPatternBase;
  Drawing_Counts.w[yv::counts::kHatchPatternBase + k] = word;
  Decode_Hatch_Pattern_Words();
}

// 135: the filled redraw of plane n in an undo step of its own.
void filledPlane() {
  const int display = popInt();
  popInt();  // not used
  const int plane = popInt();
  Journal_Step(0);
  Redraw_Plane_Filled(plane, display);
}

void setLocalAxesAndIcon(double x, double y, double z, double a, double b, double c, int code) {
  World_To_Local(x, y, z);
  Set_Pen_Colour(1);
  int icon = kEraseIcon;
  Draw_Axes_Icon(icon);
  Set_Pen_Colour(0);
  Set_Local_Axes(x, y, z, c, a, b, nullptr, code);
  icon = kDrawIcon;
  Draw_Axes_Icon(icon);
}

// 136: origin and angles; an angle a below -990 puts back the world axes.
void localAxes() {
  const double c = popReal(), b = popReal();
  double a = popReal();
  const double z = popReal(), y = popReal(), x = popReal();
  int code = yv::kAxesFromAngles;
  if (a < kAxesResetBelow) {
    a = 0.0;
    code = kAxesReset;
  }
  setLocalAxesAndIcon(x, y, z, a, b, c, code);
  Working_Plane_From_Axes();
}

void currentColourCode() { putInt(popInt(), Pen_State.colourCode); }

// 138: the colour code of an entity; 139 its pen and mapped line-style code.
void entityColourCode() {
  const int address = popInt();
  int pen = 0, code = 0, lineType = 0, layer = 0;
  Get_Entity_Attributes(popInt(), pen, code, lineType, layer);
  putInt(address, lineType);
}

void entityPenAndStyle() {
  const int styleAddress = popInt();
  const int penAddress = popInt();
  int pen = 0, code = 0, lineType = 0, layer = 0;
  Get_Entity_Attributes(popInt(), pen, code, lineType, layer);
  putInt(penAddress, pen);
  putInt(styleAddress, Map_Code12_Forward(code));
}

}  // namespace

void Kirn_Ops_130() {
  switch (Kirn_Machine.opcode) {
    case 130: localPoint(); break;
    case 131: Kirn_Wait(); break;
    case 132: pauseForKey(); break;
    case 133: messageBox(); break;
    case 134: hatchGroup(); break;
    case 135: filledPlane(); break;
    case 136: localAxes(); break;
    case 137: currentColourCode(); break;
    case 138: entityColourCode(); break;
    case 139: entityPenAndStyle(); break;
    default: Kirn_Opcode_Not_Built(); break;
  }
}
