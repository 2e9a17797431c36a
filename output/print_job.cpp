// The print job's engine side: the printer set-up before a page, the page
// begun (context, options, document) and ended, the clean-up of a failed
// start, the progress shown and the spooler's document name.
#include "output/print_job.h"

#include "output/print_buffers.h"
#include "output/zbuffer_print.h"

#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "base/settings.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "graphics/backing_store.h"
#include "graphics/device_output.h"
#include "graphics/kernel_aliases.h"
#include "graphics/print_view_flags.h"
#include "graphics/toolbox_hiding.h"
#include "graphics/view_mode.h"
#include "output/output_pass.h"
#include "output/print_device.h"
#include "output/print_dialogs.h"
#include "output/paper_choice.h"
#include "output/print_job_state.h"
#include "output/print_page_view.h"
#include "output/printer_side.h"
#include "output/printer_settings.h"
#include "output/print_view.h"

YV_ENGINE_RECORD(Print_Job_State_Record, Print_Job_State);
YV_ENGINE_RECORD(Print_Session_Record, Print_Session);

namespace {

constexpr int kSuspendForPrint = 2;
constexpr int kHideForCommand = 11;
constexpr int kComposedArea = 13;
constexpr int kSetUpWord = -2;

Print_Session_Record& session() { return Print_Session; }

void restoreToolboxes(int level) {
  int code = level;
  toolbox_hiding_restore(code);
}

// Puts back the four view words that Print_Begin saved. They hold this page's values only once a
// job has started, so both callers test jobStarted first.
void restoreViewRotation() {
  const Print_Session_Record& p = session();
  yv::setViewRotation(p.savedAngle, p.savedSine, p.savedCosine, p.savedViewMode);
}

}  // namespace

void Printer_Setup(int& status) {
  toolbox_hiding_mode(kHideForCommand);
  blit_backing_store(1);
  Print_Session_Record& p = session();
  // Until a dialog has succeeded once there is no chosen printer to reuse, so the default run is
  // switched off and the dialog has to appear.
  if (p.printerChosen == 0) p.defaultPrinterRun = 0;
  int result = 0;
  print_dialog(p.defaultPrinterRun, result);
  flushg();
  // The negated code pairs with the call at the top and comes before the result test, so a
  // cancelled dialog gets it too.
  toolbox_hiding_mode(-kHideForCommand);
  if (result != 0) return;
  p.printerChosen = 1;
  status = kSetUpWord;
  p.statusWord = kSetUpWord;
  Print_View_Common.printPrepared = 1;
  // These flags are given back by Restore_Print_View_Flags in Print_End or Print_Abandon.
  Save_Print_View_Flags();
  p.viewSaved = 1;
}

void Print_Select_Window(int& status) {
  constexpr int kWindowRange = 2;
  constexpr int kPrompt = 2826;  // "Indicate the print window"
  constexpr int kAbandoned = 2;
  status = 0;
  Print_Session_Record& p = Print_Session;
  // Only the normal area with the window range needs picked corners; in other cases the function
  // leaves with status 0 and the stored window untouched.
  if (p.printArea != 1 || p.printRange != kWindowRange) return;
  // A page previewed or printed again from the options keeps its window.
  if (Print_Job_State.previewActive != 0 && p.windowPicked != 0) return;
  const yv::Two_Point_Pick pick = yv::printWindowPick();
  if (pick == nullptr) {
    status = 1;
    return;
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  pick(x1, y1, x2, y2, status, kPrompt);
  // An abandoned pick is reported as a plain failure, 1. The stored window and windowPicked are
  // written only after a complete pick, so a failed one leaves the earlier window in place.
  if (status == kAbandoned) status = 1;
  if (status != 0) return;
  double* w = Print_Page_View.printWindow;
  // The corners are stored sorted, whichever way they were picked: (50, 10) and (20, 40) become
  // 20, 10, 50, 40.
  w[0] = std::min(x1, x2);
  w[1] = std::min(y1, y2);
  w[2] = std::max(x1, x2);
  w[3] = std::max(y1, y2);
  p.windowPicked = 1;
}

// Takes the printer context first, then runs the options, then applies paper, duplex and
// orientation, and last asks for the window. Each stage runs only while status is 0, but macro
// input and the toolboxes are given back on every path.
void Print_Page_Setup(int& status) {
  Print_Session_Record& p = session();
  Suspend_Macro_Input(kSuspendForPrint);
  restoreToolboxes(0);
  // Kept apart from printArea because Print_End tests the area as it stood before the options were
  // shown.
  p.areaBeforeOptions = p.printArea;
  acquire_printer_dc(status);
  // The options are skipped only when a default run is on and they have already been completed
  // once; either condition alone still brings them up.
  if (status == 0 && !(p.defaultPrinterRun != 0 && p.optionsDone != 0)) {
    p.optionsArea = p.printArea;
    Print_Options_Request(status);
  }
  if (status == 0) {
    // The page's paper, duplex mode and orientation reach the printer's
    // context, and with them its page metrics.
    Print_Choose_Paper();
    Print_Choose_Duplex();
    Print_Choose_Orientation();
    flushg();
    Print_Select_Window(status);
    if (status == 0) p.optionsDone = 1;
  }
  // A cancelled option or window pick must not leave the context held, since Print_Begin returns
  // at once on a non-zero status.
  if (status != 0) release_printer_dc();
  Suspend_Macro_Input(0);
  restoreToolboxes(1);
}

void Print_Document_Name(std::string& text) {
  text = "Yorvane";
  const std::string name = Print_Drawing_Name();
  if (!name.empty()) text += " - " + name;
  // The resize works both ways: a short title is padded with blanks, and one longer than 256
  // characters is cut.
  text.resize(256, ' ');
}

void Print_Begin(int& flagsIn, int& status) {
  ++yv::test::printJobCalls().begin;
  status = 0;
  Print_Page_Setup(status);
  // Leaving here is clean for the flags: printingActive has not been set yet and Print_Page_Setup
  // has already resumed macro input.
  if (status != 0) return;
  Print_Session_Record& p = session();
  Print_View_Common.printingActive = 1;
  Suspend_Macro_Input(kSuspendForPrint);
  std::string name;
  Print_Document_Name(name);
  // The padding blanks are trimmed off again, otherwise they would be part of the document name
  // handed over as a C string.
  const std::string terminated(yv::trimmedRight(name));
  print_begin_job(terminated.c_str(), flagsIn + 2, status);
  if (status == 0) {
    const Print_Job_State_Record& s = Print_Job_State;
    // At 600 dots per inch a pixel is 25.4 / 600, about 0.042 mm. An unset resolution gives 0
    // instead of a division by zero.
    p.mmPerPixel = s.dpiX > 0 ? 25.4 / s.dpiX : 0.0;
    Output_Width_Scale = 1.0;
    p.jobStarted = 1;
    p.statusWord = -1;
    // The rotation must be saved before the call below replaces it with angle 0, sine 0 and cosine
    // 1, with which the page is drawn.
    p.savedAngle = View_Mode.angle;
    p.savedSine = View_Mode.sine;
    p.savedCosine = View_Mode.cosine;
    p.savedViewMode = View_Mode.mode;
    yv::setViewRotation(0.0, 0.0, 1.0, yv::view_mode::kPlain);
  }
  Suspend_Macro_Input(0);
}

void Print_End(int& status) {
  ++yv::test::printJobCalls().end;
  Print_Session_Record& p = session();
  Output_Width_Scale = 1.0;
  flushg();
  if (p.jobStarted != 0) restoreViewRotation();
  Set_Pen_Colour(0);
  Print_View_Common.printingActive = 0;
  Print_View_Common.pagePrinting = 0;
  Print_View_Common.printPrepared = 0;
  p.viewSaved = 0;
  p.statusWord = 0;
  status = 0;
  // Without a started job only the flags above are reset and status is 0; there is no document to
  // end and no saved rotation to put back.
  if (p.jobStarted == 0) return;
  // Cleared before the job is ended, so a repeated call stops at the test above even when
  // print_end_job reports a failure.
  p.jobStarted = 0;
  print_end_job(status);
  Scale_Line_Styles(1.0);
  Restore_Print_View_Flags();
  // The settings of the page printed last till the next run.
  write_prn_defaults();
  if (p.areaBeforeOptions != kComposedArea) restoreToolboxes(1);
}

void Print_Abandon() {
  ++yv::test::printJobCalls().abandon;
  Print_Session_Record& p = session();
  flushg();
  if (p.jobStarted != 0) restoreViewRotation();
  Print_View_Common.printerOutput = 0;
  Print_View_Common.printingActive = 0;
  Print_View_Common.pagePrinting = 0;
  Print_View_Common.printPrepared = 0;
  p.viewSaved = 0;
  p.statusWord = 0;
  // A context can be active although the job never started, so either sign is enough to release it
  // and restore the view flags.
  if (p.jobStarted != 0 || print_dc_active() != 0) {
    release_printer_dc();
    Restore_Print_View_Flags();
    p.jobStarted = 0;
  } else if (Print_Job_State.printerDc != 0 && Print_Job_State.multiPage == 0) {
    // A context held without a job is released only outside a multi-page print; within a sequence
    // it stays for the pages to come.
    release_printer_dc();
  }
}

void Print_Progress(int percent) { show_print_progress(std::clamp(percent, 0, 100)); }

// The first two results are dots per inch and the last two printer pixels: 300 and 2400 across
// mean a page 8 inches wide.
void Print_Page_Size(int& a, int& b, int& width, int& height) {
  a = Print_Job_State.dpiX;
  b = Print_Job_State.dpiY;
  width = Print_Job_State.pageWidth;
  height = Print_Job_State.pageHeight;
}

// At close-down: the printer context of a multi-page sequence still open
// and the printer chosen are let go.
void print_free_buffer() {
  Print_Job_State_Record& s = Print_Job_State;
  // Cleared first, so that release_printer_dc already runs with the sequence over.
  Print_Job_State.multiPage = 0;
  if (s.printerDc != 0) release_printer_dc();
  s.printerOpen = 0;
}
// The TrueType layer keeps its faces in the display device's font cache,
// which the device's own close-down frees: nothing is left here.
void Free_Font_Buffers() {}
