// The dialogs of the curve operations: the parameters of a new curve and
// the copies, order and knot type of a lifted surface.
#include <cstdio>
#include <functional>
#include <string>

#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_records.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"

namespace {

using namespace yv::nurbs;

// Sizes of the controls in dialog units.
constexpr int kButtonW = 40, kButtonH = 14, kRadioW = 53, kRadioH = 10, kEditH = 12, kLabelH = 8;
constexpr int kLabelAuto = -1;
// Limits of the lift dialog, and the number that both its fields start with.
constexpr int kLiftMaxCopies = 1000, kLiftMaxOrder = 99, kLiftStart = 4;
constexpr int kLineRoom = 96;

// The Curve Parameters dialog.
constexpr int kCurveWidth = 196, kCurveHeight = 78;

}  // namespace

namespace yv::nurbs_edit {

// Replaces all knot bits by the one type and keeps the rule that a closed curve is periodic: a
// closed periodic curve set to open loses its closed flag and its check mark together.
void setCurveKnotType(int row, int& flags, int type) {
  flags = (flags & ~kCurveKnotBits) | type;
  if ((flags & kClosedU) && !(flags & kPeriodicU)) {
    flags &= ~kClosedU;
    dlgSetCheck(row, kCurveClosed, 0);
  }
}

// The other side of the same rule: closing an open or nonuniform curve makes it periodic. Returns
// true only when the type was changed, which tells the caller to renew whatever depends on it.
bool toggleCurveClosed(int row, int& flags) {
  flags ^= kClosedU;
  dlgToggleCheck(row, kCurveClosed);
  // Opening the curve again leaves the type alone, so it stays periodic.
  if (!(flags & kClosedU) || (flags & kPeriodicU)) return false;
  flags = (flags & ~kCurveKnotBits) | kPeriodicU;
  dlgSetRadio(row, kCurveKnotGroup, kCurvePeriodic);
  return true;
}

std::string fieldText(int row, int id) {
  std::string text(static_cast<std::size_t>(kKnotTextRoom), '\0');
  dlgGetText(row, id, text.data(), kKnotTextRoom);
  // Cuts the string at the first zero byte. With the padding left on, the comparison in
  // readKnotField would never find two equal texts.
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

// Gives a new vector of n + k knots that the caller owns and frees, or null, which the caller
// takes as a refused entry.
double* readKnotField(int row, int id, const double* stored, bool storedApplies, int n, int k) {
  const std::string typed = fieldText(row, id);
  if (storedApplies && stored != nullptr) {
    std::string asShown;
    // The stored vector is formatted with the same arguments as when the field was filled, so an
    // untouched field matches character for character.
    Format_Knot_Text(kNonuniformU, n, k, stored, asShown, kKnotTextRoom);
    if (typed == asShown) return Copy_Knot_Vector(stored, n, k);
  }
  return Parse_Knot_Text(typed, k, n);
}

// Hands each event to the handler until it returns something other than kGoOn, which becomes the
// result. The dialog is destroyed here, so a handler has to read its fields before it returns a
// result, and the caller must not use row afterwards.
int runNurbsDialog(int row, const std::function<int(int id, int value)>& handle) {
  int result = kGoOn;
  while (result == kGoOn) {
    int value = 0, notification = 0;
    const int id = dialogWaitEvent(row, value, notification, kDlgCancelId);
    result = handle(id, value);
  }
  dlgDestroy(row);
  return result;
}

}  // namespace yv::nurbs_edit

namespace yv {

using nurbs_edit::kGoOn;
using nurbs_edit::runNurbsDialog;
using nurbs_edit::setCurveKnotType;
using nurbs_edit::toggleCurveClosed;

// Works on copies and writes order, flags and density together on OK; on 0 the caller's values are
// as before. count is the number of controls and the upper limit of the order. density may be
// null.
int curveParametersDialog(int& order, int& flags, int count, int* density) {
  int working = flags;
  // Without a density from the caller the options dialog starts from the program-wide one.
  int ownDensity = density ? *density : Nurbs_Display.curve_density;
  const int row = dlgCreate(Nurbs_Text(0), kDlgCentred, kDlgCentred, kCurveWidth, kCurveHeight,
                            nullptr, nullptr);
  if (row < 0) return 0;
  dlgGroupBox(row, Nurbs_Text(9), 6, 6, 70, 42);
  dlgRadioButton(row, Nurbs_Text(10), kCurveKnotGroup, kCurveOpen, 12, 18, kRadioW, kRadioH);
  dlgRadioButton(row, Nurbs_Text(11), kCurveKnotGroup, kCurvePeriodic, 12, 30, kRadioW, kRadioH);
  dlgGroupBox(row, Nurbs_Text(13), 82, 6, 60, 42);
  dlgEditBox(row, std::to_string(order).c_str(), 1, kCurveOrder, 88, 18, 23, kEditH);
  char range[kLineRoom];
  std::snprintf(range, sizeof range, "(2-%d)", count);
  dlgLabel(row, range, 1, 0, 114, 20, kLabelAuto, kLabelH);
  dlgCheckBox(row, Nurbs_Text(15), kCurveClosed, 12, 56, 60, kRadioH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kCurveOk, 150, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kCurveCancel, 150, 23, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(48), 0, kCurveOptions, 150, 40, kButtonW, kButtonH);
  dlgSetRadio(row, kCurveKnotGroup, (working & kPeriodicU) ? kCurvePeriodic : kCurveOpen);
  dlgSetCheck(row, kCurveClosed, (working & kClosedU) ? 1 : 0);
  dlgShow(row, 1);

  return runNurbsDialog(row, [&](int id, [[maybe_unused]] int value) -> int {
    switch (id) {
      case kCurveKnotGroup:
        setCurveKnotType(row, working, value == kCurvePeriodic ? kPeriodicU : kOpenU);
        return kGoOn;
      // The result is not needed, because this dialog shows no knot text that would have to follow
      // the type.
      case kCurveClosed: toggleCurveClosed(row, working); return kGoOn;
      case kCurveOptions: applyCurveDisplay(working, ownDensity); return kGoOn;
      case kCurveOk: {
        const int k = Read_Int_Field(row, kCurveOrder, kMinOrder, count, 1);
        if (k < kMinOrder) return kGoOn;
        order = k;
        flags = working;
        if (density) *density = ownDensity;
        return 1;
      }
      case kCurveCancel:
      case kDlgCancelId: return 0;
      default: return kGoOn;
    }
  });
}

// Both fields start at 4 and the type at open, whatever the caller passes in: the three references
// are outputs only, written on OK.
int liftDialog(int& copies, int& order, bool& periodic) {
  const int row = dlgCreate(Nurbs_Text(38), kDlgAtCursor, kDlgAtCursor, 180, 75, nullptr, nullptr);
  if (row < 0) return 0;
  dlgGroupBox(row, Nurbs_Text(9), 6, 6, 64, 42);
  dlgRadioButton(row, Nurbs_Text(10), kLiftKnotGroup, kLiftOpen, 12, 18, kRadioW, kRadioH);
  dlgRadioButton(row, Nurbs_Text(11), kLiftKnotGroup, kLiftPeriodic, 12, 30, kRadioW, kRadioH);
  dlgGroupBox(row, Nurbs_Text(13), 76, 6, 54, 30);
  dlgEditBox(row, std::to_string(kLiftStart).c_str(), 1, kLiftOrder, 82, 18, 22, kEditH);
  dlgLabel(row, "(2-99)", 1, 0, 106, 20, kLabelAuto, kLabelH);
  dlgGroupBox(row, Nurbs_Text(39), 76, 40, 54, 30);
  dlgEditBox(row, std::to_string(kLiftStart).c_str(), 1, kLiftCopies, 82, 52, 40, kEditH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kLiftOk, 134, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kLiftCancel, 134, 23, kButtonW, kButtonH);
  bool isPeriodic = false;
  dlgSetRadio(row, kLiftKnotGroup, kLiftOpen);
  dlgShow(row, 1);

  return runNurbsDialog(row, [&](int id, [[maybe_unused]] int value) -> int {
    switch (id) {
      case kLiftKnotGroup: isPeriodic = value == kLiftPeriodic; return kGoOn;
      case kLiftOk: {
        const int c = Read_Int_Field(row, kLiftCopies, kMinOrder, kLiftMaxCopies, 1);
        if (c < kMinOrder) return kGoOn;
        const int k = Read_Int_Field(row, kLiftOrder, kMinOrder, kLiftMaxOrder, 1);
        if (k < kMinOrder) return kGoOn;
        // Each copy is one control across the surface, so there must be at least as many copies as
        // the order: 3 copies with order 4 are refused with a notice, 4 with order 4 are taken.
        if (c < k) {
          char line[kLineRoom];
          std::snprintf(line, sizeof line, Nurbs_Text(40), c, k);
          const char* lines[2] = {line, Nurbs_Text(41)};
          dlgNoticeLines(Nurbs_Text(0), lines, 2);
          // Both numbers stay in their fields, so either one can be corrected.
          return kGoOn;
        }
        copies = c;
        order = k;
        periodic = isPeriodic;
        return 1;
      }
      case kLiftCancel:
      case kDlgCancelId: return 0;
      default: return kGoOn;
    }
  });
}

}  // namespace yv
