/*
 * Runs the modal print options dialog on the shared print settings. initialise fills the controls
 * from Print_Job_State and Print_Plot_Settings, PrnOptDlg answers each command, and accept writes
 * the typed numbers back on OK. Colour and Print Canvas wait in local copies until OK, while Fit
 * to Page, construction lines and the print range enter the settings at the click. Some values are
 * also copied to Print_Device_Options or Print_View_Common, so these records must be kept in step.
 */
#include "gui/print_options_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "gui/window_table.h"
#include "output/print_job_state.h"
#include "output/print_options.h"
#include "output/print_view.h"
#include "platform/controls/button.h"
#include "platform/controls/controls.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/dialogs/dialog.h"
#include "platform/window/window.h"

namespace {

// Controls of PRINTOPT.
constexpr int kOk = 1, kCancel = 2, kColour = 102, kOkButton = 103, kCancelButton = 104;
constexpr int kPrinterName = 106, kPenWidth = 107, kMinWidth = 108, kConstruction = 109;
// The three range buttons need consecutive ids in this order: the stored choice is the id less
// kSubdrawing, and checkRadioButton takes the first and last id.
constexpr int kRangeGroup = 110, kSubdrawing = 111, kScreen = 112, kWindow = 113;
constexpr int kDefaultPen = 117, kCanvas = 152, kFitToPage = 214, kScale = 215;
constexpr std::size_t kScaleChars = 30;

// The dialog's own copies of the three switches it toggles.
struct Local_Copies {
  int colour = 0, canvas = 0, fit = 0;
};
// One static instance carries the switches from message to message; initialise refills it at each
// showing, so nothing is left from the showing before.
Local_Copies& local() {
  static Local_Copies copies;
  return copies;
}

// The texts of kDefaultPen and kPrinterName are placeholders that initialise replaces.
pl::DialogTemplate optionsTemplate() {
  using pl::controlClass::button;
  using pl::controlClass::edit;
  using pl::controlClass::label;
  namespace bs = pl::bs;
  const std::uint32_t tab = pl::ws::tabStop, entry = tab | pl::ws::border | pl::es::autoHScroll;
  pl::DialogTemplate t;
  t.title = "Yorvane Print Options";
  t.width = 236;
  t.height = 196;
  t.items = {
      {label, "Yorvane Print Options", 101, pl::ss::centre, 0, 6, 6, 224, 8},
      {label, "Width of 0.25mm pen in pixels:", 116, 0, 0, 6, 22, 110, 8},
      {edit, "", kPenWidth, entry, 0, 120, 20, 30, 12},
      {label, "(Default = 12)", kDefaultPen, 0, 0, 156, 22, 70, 8},
      {label, "(All pen widths will be adjusted relative to the 0.25mm pen)", 118, 0, 0, 6, 36, 224,
       8},
      {label, "Minimum line width in pixels:", 115, 0, 0, 6, 50, 110, 8},
      {edit, "", kMinWidth, entry, 0, 120, 48, 30, 12},
      {label, "Scaling factor if not Fit to Page:", 135, 0, 0, 6, 66, 110, 8},
      {edit, "", kScale, entry, 0, 120, 64, 50, 12},
      {button, "Colour", kColour, tab | bs::checkBox, 0, 6, 82, 100, 10},
      {button, "Print Canvas if Defined", kCanvas, tab | bs::checkBox, 0, 6, 94, 100, 10},
      {button, "Draw Construction Lines", kConstruction, tab | bs::checkBox, 0, 6, 106, 100, 10},
      {button, "Fit to Page", kFitToPage, tab | bs::checkBox, 0, 6, 118, 100, 10},
      {button, "Print Range", kRangeGroup, bs::groupBox, 0, 120, 80, 110, 52},
      {button, "Subdrawing", kSubdrawing, tab | bs::radioButton | pl::ws::group, 0, 126, 92, 90,
       10},
      {button, "Screen", kScreen, bs::radioButton, 0, 126, 104, 90, 10},
      {button, "Window", kWindow, bs::radioButton, 0, 126, 116, 90, 10},
      {label, "Printer:", 105, 0, 0, 6, 140, 30, 8},
      {label, "", kPrinterName, 0, 0, 40, 140, 190, 8},
      {button, "OK", kOkButton, tab | bs::defPushButton, 0, 60, 170, 50, 14},
      {button, "Cancel", kCancelButton, tab | bs::pushButton, 0, 126, 170, 50, 14},
  };
  return t;
}

pl::Window win(std::uint32_t w) { return pl::Window{w}; }

void initialise(pl::Window d) {
  Print_Job_State_Record& s = Print_Job_State;
  Local_Copies& c = local();
  c.colour = s.colour;
  c.canvas = Print_Plot_Settings.printCanvas;
  // Any value but 0 and 1 counts as on: a stored 2 becomes 1 in the settings themselves, even
  // before OK.
  if (Print_Plot_Settings.fitToPage != 0 && Print_Plot_Settings.fitToPage != 1)
    Print_Plot_Settings.fitToPage = 1;
  c.fit = Print_Plot_Settings.fitToPage;
  if (s.areaKind == 1) {
    // printRangeChoice must be 0 to 2; a choice of 2 marks id 113, Window.
    pl::checkRadioButton(d, kSubdrawing, kWindow, kSubdrawing + s.printRangeChoice);
  } else {
    // Other area kinds offer no range, so the buttons and their frame are hidden and
    // printRangeChoice stays as it was.
    for (int id : {kSubdrawing, kScreen, kWindow, kRangeGroup})
      pl::showWindow(pl::dialogItem(d, id), pl::sw::hide);
  }
  pl::setDialogItemInt(d, kPenWidth, s.penWidth);
  pl::setDialogItemInt(d, kMinWidth, s.minLineWidth);
  char text[40];
  std::snprintf(text, sizeof text, "(Default = %d)", s.defaultPenWidth);
  pl::setDialogItemText(d, kDefaultPen, text);
  pl::setDialogItemText(d, kScale, yv::print_options::scaleText(s.printScale));
  pl::checkDialogButton(d, kConstruction, s.constructionLines);
  pl::checkDialogButton(d, kFitToPage, c.fit);
  pl::checkDialogButton(d, kColour, c.colour);
  pl::checkDialogButton(d, kCanvas, c.canvas);
  pl::setDialogItemText(d, kPrinterName, s.printerName);
}

// A whole number from 0 below the limit, typed into the entry.
bool takeNumber(pl::Window d, int id, int limit, int& value) {
  bool ok = false;
  const int typed = pl::dialogItemInt(d, id, ok);
  // The limit itself is refused: with 100, 99 is taken and 100 is not. On refusal the caller's
  // value keeps its old setting.
  if (!ok || typed < 0 || typed >= limit) return false;
  value = typed;
  return true;
}

// Each entry is judged alone: a refused one keeps its old setting without a message, and the
// others are still stored.
void accept(pl::Window d) {
  Print_Job_State_Record& s = Print_Job_State;
  takeNumber(d, kMinWidth, yv::print_options::kMinWidthLimit, s.minLineWidth);
  if (takeNumber(d, kPenWidth, yv::print_options::kPenWidthLimit, s.penWidth)) {
    // The factor is the typed width over the dots that 0.25 mm covers. At 1200 dpi that is 1200 /
    // 25.4 * 0.25 = 11.81 dots, so a width of 12 gives about 1.016. Without a resolution or a
    // technology it is 1.0, which also avoids dividing by zero.
    s.penWidthFactor = s.dpiX > 0 && s.technology != 0 ? s.penWidth / (s.dpiX / 25.4 * 0.25) : 1.0;
    s.relPenThickness = s.penWidth;
    Print_Device_Options.penWidthFactor = s.penWidthFactor;
  }
  const std::string typed = pl::dialogItemText(d, kScale).substr(0, kScaleChars);
  // atof gives 0 for text that does not start with a number, so an empty or mistyped entry falls
  // below the smallest scale and the old scale stays.
  const double scale = std::atof(typed.c_str());
  if (scale >= yv::print_options::kSmallestScale) s.printScale = scale;
  s.dialogScale = s.printScale;
  s.colour = local().colour;
  Print_Plot_Settings.printCanvas = local().canvas;
  Print_Device_Options.colourPrinting = s.colour;
  // A minimum line width of 0 is kept in the job state, but the device gets at least 1.
  Print_Device_Options.minimumPenWidth = s.minLineWidth > 0 ? s.minLineWidth : 1;
}

// Turns any non-zero value to 0 and 0 to 1, then sets the mark to match, so the mark and the copy
// agree.
void toggle(pl::Window d, int id, int& copy) {
  copy = copy != 0 ? 0 : 1;
  pl::checkDialogButton(d, id, copy);
}

}  // namespace

// The bounds are strict: 1.0 itself shows as "1.0000" and 0.1 as "0.10000". Small factors need the
// extra decimals, as 0.000011 would read as zero with three.
std::string yv::print_options::scaleText(double scale) {
  const char* format = scale > 1.0    ? "%.3lf"
                       : scale > 0.1  ? "%.4lf"
                       : scale > 0.01 ? "%.5lf"
                                      : "%.6lf";
  char text[64];
  std::snprintf(text, sizeof text, format, scale);
  return text;
}

std::intptr_t PrnOptDlg(std::uint32_t window, std::uint32_t message, std::uintptr_t wparam,
                        std::intptr_t) {
  const pl::Window d = win(window);
  if (message == pl::ctl::initDialog) {
    initialise(d);
    return 1;
  }
  if (message != pl::msg::command) return 0;
  Print_Job_State_Record& s = Print_Job_State;
  // The low word of the word parameter holds the control id; the high bits are masked off before
  // comparing.
  switch (static_cast<int>(wparam & 0xFFFF)) {
    case kOk:
    case kOkButton:
      accept(d);
      // The number given here comes back from dialogBox, where 1 means OK. The settings are
      // written first, so the caller finds them ready.
      pl::endDialog(d, 1);
      return 1;
    case kCancel:
    case kCancelButton: pl::endDialog(d, 2); return 1;
    case kColour: toggle(d, kColour, local().colour); return 1;
    case kCanvas: toggle(d, kCanvas, local().canvas); return 1;
    case kConstruction:
      toggle(d, kConstruction, s.constructionLines);
      Print_View_Common.drawConstructionLines = s.constructionLines;
      return 1;
    case kFitToPage:
      toggle(d, kFitToPage, local().fit);
      Print_Plot_Settings.fitToPage = local().fit;
      return 1;
    case kSubdrawing:
    case kScreen:
    case kWindow:
      // The inverse of the sum in initialise: Screen, id 112, is stored as 1.
      s.printRangeChoice = static_cast<int>(wparam & 0xFFFF) - kSubdrawing;
      pl::checkRadioButton(d, kSubdrawing, kWindow, static_cast<int>(wparam & 0xFFFF));
      return 1;
    default: return 0;
  }
}

int Show_Print_Options_Dialog() {
  const pl::LResult r =
      pl::dialogBox(optionsTemplate(), pl::Window{gxWindowHandle(kMainWindowIndex)},
                    [](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) -> pl::LResult {
                      return PrnOptDlg(static_cast<std::uint32_t>(d), m, wp, lp);
                    });
  // Every result but 1 counts as Cancel, including one that did not come from the two endDialog
  // calls.
  return r == 1 ? 1 : 2;
}
