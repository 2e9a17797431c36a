// Attributes of a B-spline curve and the weights of its controls: the Curve
// Attributes dialog (knot type, order, closure, knot vector), the per-curve
// display dialog behind "Options...", the weight dialog and the commands on
// them. Each command that changes the curve is one undo step.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/memory.h"
#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_entities.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"

namespace {

using namespace yv::nurbs;
using namespace yv::nurbs_edit;

// Sizes of the controls in dialog units, shared by the three dialogs below.
constexpr int kButtonW = 40, kButtonH = 14, kRadioW = 53, kRadioH = 10, kEditH = 12, kLabelH = 8;
constexpr int kLabelAuto = -1;
constexpr int kTextRoom = kKnotTextRoom;
// Upper limit for a weight, used for typed numbers and for the plus and double buttons alike; the
// lower limit is 0.
constexpr double kMaxWeight = 100000.0;
constexpr int kMinDensity = 2, kMaxDensity = 100;

// The format keeps six significant digits, so a weight of 0.7071067811865476 is shown as 0.707107.
std::string weightText(double w) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", w);
  return text;
}

// The redraw of the weight dialog: the whole curve once more in the
// inverting mode, before (it goes) and after (it comes back) each change.
void redrawCurve(void* data) { drawCurve(*static_cast<const Nurbs_Curve*>(data), 3); }

// scFree is given the size of the block, so count must be the n + order the vector was allocated
// with.
long knotBytes(int count) { return static_cast<long>(count) * sizeof(double); }

}  // namespace

namespace yv {

// Returns -1 when cancelled or when no dialog could be made, 0 when the curve is to follow the
// program-wide density, 1 when it gets its own. density is written only for 1 and own only for 0
// or 1, so a cancel leaves both as they came.
int curveDisplayDialog(int& density, bool& own) {
  const int row = dlgCreate(Nurbs_Text(51), kDlgAtCursor, kDlgAtCursor, 158, 74, nullptr, nullptr);
  if (row < 0) return -1;
  // Kept for the reset button, which goes back to the number the dialog opened with.
  const int start = density;
  dlgGroupBox(row, Nurbs_Text(52), 6, 6, 86, 32);
  dlgEditBox(row, std::to_string(start).c_str(), 1, kDisplayDensity, 12, 20, 47, kEditH);
  dlgLabel(row, "(2-100)", 1, 0, 64, 22, kLabelAuto, kLabelH);
  dlgCheckBox(row, Nurbs_Text(47), kDisplayGlobal, 6, 58, 146, kRadioH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kDisplayOk, 112, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kDisplayCancel, 112, 22, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(50), 0, kDisplayReset, 112, 40, kButtonW, kButtonH);
  // The box asks for the global density, so it is the opposite of own.
  bool global = !own;
  dlgSetCheck(row, kDisplayGlobal, global ? 1 : 0);
  dlgShow(row, 1);
  return runNurbsDialog(row, [&](int id, [[maybe_unused]] int value) -> int {
    switch (id) {
      case kDisplayGlobal:
        global = !global;
        dlgSetCheck(row, kDisplayGlobal, global ? 1 : 0);
        return kGoOn;
      case kDisplayReset:
        // Only the text goes back; the check box keeps its state and density is not touched before
        // OK.
        dlgSetText(row, kDisplayDensity, std::to_string(start).c_str());
        return kGoOn;
      case kDisplayOk: {
        // With the box checked the number field is not read at all, so an unusable entry there
        // cannot hold the dialog open.
        if (global) {
          own = false;
          return 0;
        }
        const int d = Read_Int_Field(row, kDisplayDensity, kMinDensity, kMaxDensity, 1);
        // A result below the minimum means the entry was not accepted; the dialog stays open for
        // another try.
        if (d < kMinDensity) return kGoOn;
        density = d;
        own = true;
        return 1;
      }
      case kDisplayCancel:
      case kDlgCancelId: return -1;
      default: return kGoOn;
    }
  });
}

// Works on the flags and density the caller passes, which in the dialogs are working copies: a
// change made here is lost again if the outer dialog is cancelled.
void applyCurveDisplay(int& flags, int& density) {
  bool own = (flags & kCurveOwnDensity) != 0;
  // The dialog opens with the density the curve is drawn with now, whether that is its own or the
  // global one.
  int d = own ? density : Nurbs_Display.curve_density;
  if (curveDisplayDialog(d, own) < 0) return;  // cancelled: as it was
  if (own) {
    flags |= kCurveOwnDensity;
    density = d;
  } else {
    // density keeps its old value, but without the flag Write_Nurbs_Curve does not store it.
    flags &= ~kCurveOwnDensity;
  }
}

// Changes weight at once with each button or entry, so that the user sees the curve follow.
// Returns 1 after OK and 0 after a cancel, which sets the starting weight again. When redraw is
// given, weight should be a reference into the curve behind data, otherwise both redraws would
// show the same shape.
int curveWeightDialog(double& weight, void (*redraw)(void*), void* data) {
  const double start = weight;
  const int row = dlgCreate(Nurbs_Text(0), kDlgNearEdge, kDlgNearEdge, 169, 70, nullptr, nullptr);
  if (row < 0) return 0;
  dlgGroupBox(row, Nurbs_Text(6), 6, 6, 108, 57);
  dlgPushButton(row, "-", 0, kWeightMinus, 12, 21, 12, kButtonH);
  dlgPushButton(row, "+", 0, kWeightPlus, 30, 21, 12, kButtonH);
  dlgEditBox(row, weightText(weight).c_str(), 1, kWeightField, 48, 22, 60, kEditH);
  dlgPushButton(row, Nurbs_Text(4), 0, kWeightHalve, 12, 42, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(5), 0, kWeightDouble, 68, 42, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kWeightOk, 123, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kWeightCancel, 123, 23, kButtonW, kButtonH);
  dlgShow(row, 1);
  // A new weight between the two redraws; the field shows it unless it was
  // typed. The same weight again draws nothing.
  auto change = [&](double w, bool rewrite) {
    // Without this test an unchanged weight would still send the whole curve through two redraws.
    if (w == weight) return;
    // This call must come before the assignment: in inverting mode only the very same curve drawn
    // again takes the old one off the screen.
    if (redraw) redraw(data);
    weight = w;
    if (redraw) redraw(data);
    if (rewrite) dlgSetText(row, kWeightField, weightText(w).c_str());
  };
  return runNurbsDialog(row, [&](int id, [[maybe_unused]] int value) -> int {
    switch (id) {
      case kWeightMinus:
        // A step that would pass below zero is ignored, not cut to zero: 1 goes to 0, but 0.5
        // stays 0.5.
        if (weight - 1.0 >= 0.0) change(weight - 1.0, true);
        return kGoOn;
      case kWeightPlus:
        // The same rule holds at the top: 99999.5 stays, because 100000.5 is over the limit.
        if (weight + 1.0 <= kMaxWeight) change(weight + 1.0, true);
        return kGoOn;
      case kWeightHalve:
        if (weight >= 0.0) change(weight / 2.0, true);
        return kGoOn;
      // Doubling is cut to the limit instead of being ignored: 60000 becomes 100000.
      case kWeightDouble: change(std::min(weight * 2.0, kMaxWeight), true); return kGoOn;
      case kWeightField: {
        const double w = Read_Real_Field(row, kWeightField, 0.0, kMaxWeight, 1);
        // The text is not written back here, since that would replace what the user is typing, for
        // example 2.50 by 2.5.
        if (w >= 0.0) change(w, false);
        return kGoOn;
      }
      case kWeightOk: {
        const double w = Read_Real_Field(row, kWeightField, 0.0, kMaxWeight, 1);
        // Zero is a legal weight, so only a negative result marks an entry that was not accepted.
        if (w < 0.0) return kGoOn;
        // OK reads the field once more, so a number typed but not yet reported by an event still
        // counts.
        change(w, false);
        return 1;
      }
      case kWeightCancel:
      // Going back through change also repairs the picture; if the weight is the starting one
      // already, nothing is drawn.
      case kDlgCancelId: change(start, false); return 0;
      default: return kGoOn;
    }
  });
}

// Edits copies of the flags and the density and reads order and knots from the fields. The curve
// is written only at the end of OK, after every entry was accepted, so a return of 0 means it is
// unchanged.
int curveAttributesDialog(Nurbs_Curve& c) {
  int working = c.flags, density = c.density;
  const int row = dlgCreate(Nurbs_Text(0), kDlgCentred, kDlgCentred, 196, 108, nullptr, nullptr);
  if (row < 0) return 0;
  dlgGroupBox(row, Nurbs_Text(9), 6, 6, 70, 54);
  dlgRadioButton(row, Nurbs_Text(10), kCurveKnotGroup, kCurveOpen, 12, 18, kRadioW, kRadioH);
  dlgRadioButton(row, Nurbs_Text(11), kCurveKnotGroup, kCurvePeriodic, 12, 30, kRadioW, kRadioH);
  dlgRadioButton(row, Nurbs_Text(12), kCurveKnotGroup, kCurveNonuniform, 12, 42, kRadioW, kRadioH);
  dlgGroupBox(row, Nurbs_Text(13), 82, 6, 60, 30);
  dlgEditBox(row, std::to_string(c.order).c_str(), 1, kCurveOrder, 88, 18, 23, kEditH);
  char range[64];
  // A B-spline needs at least as many controls as its order, so a curve of 5 controls offers 2 to
  // 5.
  std::snprintf(range, sizeof range, "(2-%d)", c.n);
  dlgLabel(row, range, 1, 0, 114, 20, kLabelAuto, kLabelH);
  dlgCheckBox(row, Nurbs_Text(15), kCurveClosed, 88, 44, 50, kRadioH);
  dlgGroupBox(row, Nurbs_Text(14), 6, 64, 184, 38);
  std::string knots;
  Format_Knot_Text(working & kCurveKnotBits, c.n, c.order, c.knots, knots, kTextRoom);
  dlgEditBox(row, knots.c_str(), 1, kCurveKnots, 12, 80, 172, kEditH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kCurveOk, 150, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kCurveCancel, 150, 23, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(48), 0, kCurveOptions, 150, 40, kButtonW, kButtonH);
  // The nonuniform flag is tested first and decides the button even if the periodic flag is set
  // too.
  const int shown = (working & kNonuniformU) ? kCurveNonuniform
                    : (working & kPeriodicU) ? kCurvePeriodic
                                             : kCurveOpen;
  dlgSetRadio(row, kCurveKnotGroup, shown);
  dlgSetCheck(row, kCurveClosed, (working & kClosedU) ? 1 : 0);
  dlgShow(row, 1);

  // The knot text for the chosen type and the order in the field: the stored
  // vector while the curve was nonuniform and keeps its order.
  auto showKnots = [&]() {
    const int k = Read_Int_Field(row, kCurveOrder, kMinOrder, c.n, 0);
    // While the order field holds no usable number the knot text stays as it is.
    if (k < kMinOrder) return;
    // A vector has n + order knots, so the stored one fits no other order: 6 controls of order 4
    // have 10 knots, at order 3 they need 9.
    const bool stored = (c.flags & kNonuniformU) && k == c.order;
    std::string text;
    Format_Knot_Text(working & kCurveKnotBits, c.n, k, stored ? c.knots : nullptr, text, kTextRoom);
    dlgSetText(row, kCurveKnots, text.c_str());
  };
  return runNurbsDialog(row, [&](int id, [[maybe_unused]] int value) -> int {
    switch (id) {
      case kCurveKnotGroup: {
        const int type = value == kCurvePeriodic     ? kPeriodicU
                         : value == kCurveNonuniform ? kNonuniformU
                                                     : kOpenU;
        setCurveKnotType(row, working, type);
        showKnots();
        return kGoOn;
      }
      case kCurveOrder: showKnots(); return kGoOn;
      case kCurveClosed:
        // Closing the curve may have switched it to periodic; the knot text then has to follow the
        // new type.
        if (toggleCurveClosed(row, working)) showKnots();
        return kGoOn;
      case kCurveOptions: applyCurveDisplay(working, density); return kGoOn;
      case kCurveOk: {
        const int k = Read_Int_Field(row, kCurveOrder, kMinOrder, c.n, 1);
        if (k < kMinOrder) return kGoOn;
        // Stays null for open and periodic curves, which therefore carry no vector after OK.
        double* knotsRead = nullptr;
        if (working & kNonuniformU) {
          // The text shows whole parts only: a stored vector whose text was
          // left as shown is kept exactly, not replaced by its whole parts.
          knotsRead = readKnotField(row, kCurveKnots, c.knots,
                                    (c.flags & kNonuniformU) && k == c.order, c.n, k);
          // Nothing has been written to the curve yet, so a refused knot text leaves it whole.
          if (knotsRead == nullptr) return kGoOn;
        }
        // Must run before the new order is set, because the block size comes from the old one: 6
        // controls of order 4 make 10 knots, 80 bytes.
        if (c.knots) scFree(c.knots, knotBytes(c.n + c.order));
        c.knots = knotsRead;
        c.order = k;
        c.flags = working;
        c.density = density;
        return 1;
      }
      case kCurveCancel:
      case kDlgCancelId: return 0;
      default: return kGoOn;
    }
  });
}

}  // namespace yv

// The dialog has changed the curve in memory only, so the chain still holds the old shape. That
// shape is read again to take the highlight away, and this has to happen before the write replaces
// it.
void Curve_Attributes_Command() {
  Picked_Curve p = locateCurveToEdit();
  if (!p.curve) return;
  if (yv::curveAttributesDialog(*p.curve) == 1) {
    // The stored curve takes its highlight away; the changed one is drawn
    // in its colour and stored.
    Picked_Curve stored;
    // A copy, because the reader takes the head by reference and p.head is still needed for the
    // write.
    int node = p.head;
    stored.curve = Read_Nurbs_Curve(node);
    if (stored.curve) {
      drawCurve(*stored.curve, 3);
      Free_Nurbs_Curve(stored.curve);
    }
    drawCurve(*p.curve, 2);
    writeBackJournalled(p);
    Free_Nurbs_Curve(p.curve);
    // p goes on to endCommand and must not carry a pointer to the freed curve.
    p.curve = nullptr;
  }
  endCommand(p, false);
}

// Takes one control after another until the point prompt is ended; all weight changes of the
// session are handed to finishEdit together.
void Curve_Vertex_Weight_Command() {
  Picked_Curve p = locateCurveToEdit();
  if (!p.curve) return;
  bool changed = false;
  for (;;) {
    double at[3];
    int number = 0;
    if (!askPoint(at, number)) break;
    const int k = controlOf(p, number);
    // A point that is not a control of this curve is passed over and the prompt comes again.
    if (k < 0) continue;
    const double before = p.curve->controls[k].weight;
    // The weight is passed as a reference into the curve that is also the redraw data, so each
    // redraw sees the current value.
    yv::curveWeightDialog(p.curve->controls[k].weight, redrawCurve, p.curve);
    // Values are compared instead of using the dialog's result, so an OK without a change does not
    // count as one. Once true, changed stays true.
    changed = changed || p.curve->controls[k].weight != before;
  }
  finishEdit(p, changed, false);
}
