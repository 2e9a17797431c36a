#pragma once
// What the B-spline curve commands share: prompts on status line 2, the
// module's notice box, point input, a picked curve read with its points,
// drawing it in a mode and writing it back.
#include <functional>
#include <string>
#include <vector>

#include "geometry/nurbs_records.h"

namespace yv::nurbs_edit {
inline constexpr int kEndedStatus = 2;  // input statuses above this end the input
inline constexpr int kPromptMode = 1, kInfoMode = 2;
inline constexpr int kLineRoom = 256;

// The answer of a dialog's event handler that keeps the dialog open.
inline constexpr int kGoOn = -1000;
// Hands each event of the dialog (its id and value) to handle until it
// answers anything but kGoOn, then destroys the dialog: that answer.
int runNurbsDialog(int row, const std::function<int(int id, int value)>& handle);
// Characters of a knot vector's text in the dialogs.
inline constexpr int kKnotTextRoom = 1024;
// The text of an edit box of the dialog (up to kKnotTextRoom characters).
std::string fieldText(int row, int id);
// The knot vector (n + k knots, scMalloc'd) of a knot text field: a copy of
// the stored vector when it applies (same order as stored) and the text was
// left as shown, since the text shows whole parts only; otherwise the text
// parsed (null after a notice).
double* readKnotField(int row, int id, const double* stored, bool storedApplies, int n, int k);

// The knot-type bits of a curve.
inline constexpr int kCurveKnotBits = nurbs::kPeriodicU | nurbs::kNonuniformU | nurbs::kOpenU;
// The knot type (a knot-type bit) of the curve dialogs' working flags;
// closure, which needs the periodic type, goes with its box.
void setCurveKnotType(int row, int& flags, int type);
// "Closed" ticked or unticked in the curve dialogs; ticking it while the
// type is not periodic selects periodic (true then).
bool toggleCurveClosed(int row, int& flags);

// The format with up to three points (x, y, z each); a missing one is zeros.
std::string formatted(const char* format, const double* a = nullptr, const double* b = nullptr,
                      const double* c = nullptr);
void prompt(const std::string& text);
// The two-line notice box titled "Yorvane".
void notice(const std::string& first, const std::string& second);
// One point of the user (and the point snapped to): false when the input ended.
bool askPoint(double* p, int& number);
bool askPoint(double* p);
// The curve drawn in drawing mode 1, 2 or 3, flushed.
void drawCurve(const Nurbs_Curve& c, int mode);

// A curve picked and read, with the drawing point of each control.
struct Picked_Curve {
  int plane = 0, head = 0;
  Nurbs_Curve* curve = nullptr;
  std::vector<int> points;
  std::vector<int> pointsBefore;  // the points when the undo step opened
};
// Picks a curve (plane 0 when the user ended the pick; curve null when its
// chain was refused).
Picked_Curve pickCurve();
// Writes the curve back over its plane's chain with its points.
void writeBack(const Picked_Curve& p);
// The control index of a drawing point, -1 when the curve does not use it.
int controlOf(const Picked_Curve& p, int number);
// The undo step of a curve edit opened with the curve's chain and points
// before the change.
void journalCurveBefore(Picked_Curve& p);
// Writes the curve back, its chain and points journalled after the change;
// the step (with the state before) is opened first unless it is open.
void writeBackJournalled(Picked_Curve& p, bool stepOpen = false);
// The end of a curve edit: a changed curve is drawn, written back in its
// undo step (opened here unless it is open) and freed; an unchanged one only
// drawn. The information pane comes back.
void finishEdit(Picked_Curve& p, bool changed, bool stepOpen);
// Draws the curve in its colour, writes it back when asked, frees it and
// puts the information pane back.
void endCommand(Picked_Curve& p, bool write);
// The start of the curve edits: the curve is located (prompted on the prompt
// pane), erased and drawn highlighted. No curve: the information pane is back.
Picked_Curve locateCurveToEdit();
}  // namespace yv::nurbs_edit
