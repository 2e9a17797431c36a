/*
 * Runs the two questions asked before a page is printed, which printer and with what options, and
 * leaves the answers in the shared job, settings and session records. An options request copies
 * the current settings into local variables, lets printoptions pass them through a block to the
 * dialog and back, then stores the orientation and paper only if the user accepted. The pen
 * defaults are worked out from the resolution in the job record, so the page metrics must be read
 * before the options are asked. Choosing another printer ends any open multi-page document before
 * its context is released.
 */
#include "output/print_dialogs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/settings.h"
#include "base/tracing.h"
#include "graphics/device_output.h"
#include "graphics/printer_device.h"
#include "gui/window_table.h"
#include "output/paper_choice.h"
#include "output/print_job.h"
#include "output/print_device.h"
#include "output/print_job_state.h"
#include "output/print_options.h"
#include "output/print_page_view.h"
#include "output/print_view.h"
#include "output/yvdll_binding.h"
#include "printlib/yvdll_records.h"

namespace {

constexpr int kCancelled = 2;
constexpr int kPrint = 3;
constexpr int kSpecialAreaFirst = 10, kSpecialAreaLast = 13;

Print_Job_State_Record& job() { return Print_Job_State; }

// Cuts the text to size - 1 bytes so that the terminator always fits; size must be at least 1, or
// the subtraction wraps round.
void copyField(char* field, std::size_t size, const std::string& text) {
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// A 0.25 mm line in whole pixels, rounded to nearest: 600 dpi gives 5.91 and so 6, 300 dpi gives
// 2.95 and so 3.
int defaultPenWidth(int dpi) { return static_cast<int>(dpi / 25.4 * 0.25 + 0.5); }

// Pixels per 0.25 mm pen relative to the device's own: 1.0 on a plotter.
double penFactor(int penWidth) {
  const Print_Job_State_Record& s = job();
  // The resolution test also keeps the division below from a zero divisor. The device's own width
  // is not rounded here, so 6 pixels at 600 dpi give about 1.016, where takeSettings, dividing by
  // the rounded 6, gives 1.0.
  if (s.technology == 0 || s.dpiX <= 0) return 1.0;
  return penWidth / (s.dpiX / 25.4 * 0.25);
}

// Steps 3 to 5: the settings taken in, the pen words from the resolution,
// the print range of the options area.
void takeSettings(int fit, int colour, int construction, int minWidth, int& optionsArea,
                  double scale, int canvas, int& printRangeOut) {
  Print_Job_State_Record& s = job();
  Print_Plot_Settings.fitToPage = fit;
  Print_Plot_Settings.printCanvas = canvas;
  s.colour = colour;
  s.constructionLines = construction;
  Print_View_Common.drawConstructionLines = construction;
  s.dialogScale = scale;
  // At least one pixel, even at a very low or zero resolution, because the pen factor two lines
  // down divides by it.
  s.defaultPenWidth = std::max(defaultPenWidth(s.dpiX), 1);
  // A thickness kept from an earlier options run wins over the default; 0 means none was kept.
  s.penWidth = s.relPenThickness != 0 ? s.relPenThickness : s.defaultPenWidth;
  s.penWidthFactor = s.technology == 0 ? 1.0 : double(s.penWidth) / s.defaultPenWidth;
  s.minLineWidth = s.minPenThickness != 0 ? s.minPenThickness : (minWidth > 0 ? minWidth : 1);
  // optionsArea comes in as an area code and goes out as a kind: 10 to 13 become 2, everything
  // else 1. Handing the result in again would turn a 2 into a 1, so callers must keep the original
  // code.
  s.areaKind = optionsArea >= kSpecialAreaFirst && optionsArea <= kSpecialAreaLast ? 2 : 1;
  optionsArea = s.areaKind;
  printRangeOut = 0;
  s.printRangeChoice = s.areaKind == 1 ? yv::print_options::readPrintRange() : 0;
}

// bothChoices is set when printing to a file: it turns on the model and paper position choices
// whatever the job allows, which makes readBlock take both back.
void fillBlock(PrintOptionsBlock& b, bool bothChoices) {
  const Print_Job_State_Record& s = job();
  std::memset(&b, 0, sizeof b);
  b.default_pen_pixels = s.defaultPenWidth;
  b.pen_pixels = s.penWidth;
  b.min_line_pixels = s.minLineWidth;
  b.scale_factor = s.dialogScale;
  b.colour = s.colour;
  b.construction_lines = s.constructionLines;
  b.fit_to_page = Print_Plot_Settings.fitToPage;
  b.darker_colours = s.darkerColours;
  b.print_canvas = Print_Plot_Settings.printCanvas;
  b.orientation = s.orientation;
  b.paper_size = s.paperSize;
  b.model_3d = yv::print_options::modelIndexOfMode(s.modelMode);
  // The block counts ranges from 1, the job from 0; readBlock undoes the shift.
  b.print_range = s.printRangeChoice + 1;
  b.paper_position = s.paperPosition;
  copyField(b.printer_name, sizeof b.printer_name, s.printerName);
  copyField(b.status_text, sizeof b.status_text, s.multiPage != 0 ? "Multi Page Printing On" : "");
  b.show_model_3d = bothChoices ? 1 : s.modelModeEnabled;
  b.show_paper_position = bothChoices ? 1 : s.positionEnabled;
  b.full_dialog = bothChoices ? 1 : Print_Session.fullOptions;
  // Setup is closed once a multi-page sequence has begun its document, which is when
  // print_begin_job clears multiPageFirst.
  b.setup_enabled = s.multiPage != 0 && s.multiPageFirst == 0 ? 0 : 1;
}

void readBlock(const PrintOptionsBlock& b) {
  Print_Job_State_Record& s = job();
  s.penWidth = b.pen_pixels;
  s.minLineWidth = b.min_line_pixels;
  s.dialogScale = b.scale_factor;
  s.colour = b.colour;
  s.constructionLines = b.construction_lines;
  Print_View_Common.drawConstructionLines = b.construction_lines;
  Print_Plot_Settings.fitToPage = b.fit_to_page;
  s.darkerColours = b.darker_colours;
  Print_Plot_Settings.printCanvas = b.print_canvas;
  s.orientation = b.orientation;
  s.paperSize = b.paper_size;
  // Block values 1 and 2 become 0 and 1; anything else falls to 2, so a stray stored range cannot
  // get past this point.
  s.printRangeChoice = b.print_range == 1 ? 0 : b.print_range == 2 ? 1 : 2;
  // Taken back only when the choice was on offer, because the index is coarser than the mode: mode
  // 9 goes out as index 2 and would come back as mode 2.
  if (b.show_model_3d != 0) {
    s.modelMode = yv::print_options::modelModeOfIndex(b.model_3d);
    s.modelModeSet = 1;
  }
  if (b.show_paper_position != 0) {
    s.paperPosition = b.paper_position == 1 || b.paper_position == 2 ? b.paper_position : 3;
    s.positionSet = 1;
  }
}

// The options the device layer reads while it draws on the printer.
void syncDeviceOptions() {
  const Print_Job_State_Record& s = job();
  Print_Device_Options.colourPrinting = s.colour;
  Print_Device_Options.darkColours = s.darkerColours;
  Print_Device_Options.penWidthFactor = s.penWidthFactor;
  // A minimum of 0 or less from the dialog is raised to one pixel for the device layer; the job's
  // own value stays as entered.
  Print_Device_Options.minimumPenWidth = std::max(s.minLineWidth, 1);
}

void* mainOwner() {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(gxWindowHandle(kMainWindowIndex)));
}

}  // namespace

// Several modes share index 2, and unlisted modes get 1, so modelModeOfIndex restores the exact
// mode only for 1 to 7.
int yv::print_options::modelIndexOfMode(int mode) {
  switch (mode) {
    case 2:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return 2;
    case 3: return 6;
    case 4: return 7;
    case 5: return 3;
    case 6: return 4;
    case 7: return 5;
    default: return 1;
  }
}

int yv::print_options::modelModeOfIndex(int index) {
  constexpr int kModes[] = {1, 1, 2, 5, 6, 7, 3, 4};  // by index 0..7
  return index >= 0 && index <= 7 ? kModes[index] : 1;
}

int yv::print_options::readPrintRange() {
  return iniReadInt("display options", "printrange", 0, mainIniFile());
}

void yv::print_options::writePrintRange(int range) {
  iniWriteString("display options", "printrange", std::to_string(range).c_str(), mainIniFile());
}

// Nonzero makes printoptions skip the dialog and go ahead with the settings it was given; printing
// to a file takes the block route regardless.
void set_quiet_print(int value) { job().quietPrint = value; }

// Another printer chosen inside a multi-page sequence: the pages printed so
// far are delivered on the printer they were begun on (letting the context
// go would drop them), and the next page begins a new document, in a PDF
// sequence in the next work file.
static void deliverOpenDocument() {
  Print_Job_State_Record& s = job();
  if (s.multiPage == 0 || s.printerDc == 0 || !yv::printer::inDocument(s.printerDc)) return;
  // A failed end is only traced: the printer change goes on and the next page still starts afresh.
  if (yv::printer::endDoc(s.printerDc) <= 0)
    ctracePrintf("print_dialog: EndDoc FAILED: %s\n", yv::printer::lastError().c_str());
  // Makes print_begin_job start a document again for the next page, as at the start of the
  // sequence.
  s.multiPageFirst = 1;
  if (s.printToPdf != 0 && !s.savePdfFile.empty()) ++s.psCount;
}

void print_dialog(int& defaultRun, int& status) {
  Print_Job_State_Record& s = job();
  status = 0;
  if (s.printToFile != 0) return;
  s.defaultPrinter = defaultRun;
  // A default run asks nothing as long as a printer is already named; without a name the dialog is
  // needed even then.
  if (s.defaultPrinter != 0 && !s.printerName.empty()) return;
  yv::printer::Choice choice = yv::jobDeviceMode();
  // The dialog opens with the paper and orientation last chosen in it, not with those
  // jobDeviceMode took for the current page.
  choice.paper = s.paper;
  choice.orientation = Print_Paper_State.dialogOrientation;
  if (!yv::printer::askPrinter(choice)) {
    status = 1;
    s.setupOk = 0;
    return;
  }
  if (choice.printer != s.printerName) {
    // The order matters: release_printer_dc aborts whatever document is still open, so the printed
    // pages must be delivered first. The context has to go as well, since acquire_printer_dc makes
    // one for the new name only when none is held.
    deliverOpenDocument();
    release_printer_dc();
  }
  s.printerName = choice.printer;
  s.printerPort = choice.toFile ? "FILE:" : choice.printer;
  s.paper = choice.paper;
  yv::paper::takeDialogDeviceMode(choice.paper, choice.orientation);
  s.printToFileBox = choice.toFile ? 1 : 0;
  s.printerOpen = 1;
  s.setupOk = 1;
}

void printoptions(int& fit, int& colour, int& construction, int& orientation, int& paper,
                  int& darker, int& minWidth, int& penWidth, int& printRangeOut, int& optionsArea,
                  double& scale, int& canvas, int& fullOptions, int& status) {
  Print_Job_State_Record& s = job();
  if (s.printerName.empty() && s.printToFile == 0) {
    ctracePrintf("ERROR: printoptions: Called before setting up printer string.\n");
    // Without a printer nothing can be printed: the caller sees a cancel.
    status = kCancelled;
    return;
  }
  s.orientation = orientation >= 1 && orientation <= 3 ? orientation : 1;
  s.paperSize = paper;
  s.darkerColours = darker;
  Print_Session.fullOptions = fullOptions;
  takeSettings(fit, colour, construction, minWidth, optionsArea, scale, canvas, printRangeOut);
  bool goOn = true;
  // A file job enters here even when quiet, but shows no dialog: its block is filled, counted as
  // accepted and read straight back.
  if (s.quietPrint == 0 || s.printToFile != 0) {
    PrintOptionsBlock block;
    fillBlock(block, s.printToFile != 0);
    if (s.printToFile != 0)
      s.optionsResult = kPrint;
    else if (Yvdll.dlg_yv_print_options != nullptr)
      s.optionsResult = Yvdll.dlg_yv_print_options(mainOwner(), &block);
    else
      s.optionsResult = 0;
    // Zero or less is a cancel, and so is a dialog function that is not bound, which gives 0. The
    // block is then ignored and the job keeps what takeSettings stored.
    goOn = s.optionsResult > 0;
    if (goOn) readBlock(block);
    s.penWidthFactor = penFactor(s.penWidth);
    // Kept for the next run, where takeSettings prefers these two over its defaults.
    s.relPenThickness = s.penWidth;
    s.minPenThickness = s.minLineWidth;
    s.printScale = s.dialogScale;
  } else {
    s.optionsResult = kPrint;
  }
  // Ranges belong to area kind 1 only; for kind 2 the stored range is left alone and the caller
  // gets 0.
  if (s.areaKind == 1) {
    printRangeOut = s.printRangeChoice;
    yv::print_options::writePrintRange(s.printRangeChoice);
  }
  if (!goOn) {
    status = kCancelled;
    Print_View_Common.printerOutput = 0;
    // print_dc_active now answers no, though the context itself is not released here.
    s.dcAcquired = 0;
  } else {
    status = 0;
  }
  // The arguments are written back after a cancel too, so a caller must look at status before
  // storing them.
  fit = Print_Plot_Settings.fitToPage;
  colour = s.colour;
  construction = s.constructionLines;
  orientation = s.orientation;
  paper = s.paperSize;
  darker = s.darkerColours;
  minWidth = s.minLineWidth;
  penWidth = s.penWidth;
  scale = s.dialogScale;
  canvas = Print_Plot_Settings.printCanvas;
}

void printoptions_quiet(int& fit, int& colour, int& construction, int& minWidth, int& penWidth,
                        int& printRangeOut, int& optionsArea, double& scale, int& canvas) {
  takeSettings(fit, colour, construction, minWidth, optionsArea, scale, canvas, printRangeOut);
  // Drops any kept thickness that takeSettings applied: the quiet route reports the default width
  // for the resolution.
  job().penWidth = job().defaultPenWidth;
  penWidth = job().penWidth;
}

void Print_Options_Request(int& status) {
  Print_Job_State_Record& s = job();
  int fit = Print_Plot_Settings.fitToPage, colour = s.colour, construction = s.constructionLines;
  // The dialog shows and changes the orientation and paper words of the
  // settings, which [Printer] keeps and the page's set-up follows.
  int orientation = Print_Plot_Settings.paperOrientation, paper = Print_Plot_Settings.paperSize;
  int darker = s.darkerColours;
  int minWidth = s.minLineWidth, penWidth = s.penWidth, range = 0;
  // Works on a copy, because printoptions overwrites the area with its kind and the session must
  // keep the original code.
  int area = Print_Session.optionsArea, canvas = Print_Plot_Settings.printCanvas;
  int full = Print_Session.fullOptions;
  double scale = s.printScale;
  printoptions(fit, colour, construction, orientation, paper, darker, minWidth, penWidth, range,
               area, scale, canvas, full, status);
  s.printScale = scale;
  if (status == 0) {
    // Compared before the new size is stored below, otherwise a change of paper would never be
    // noticed.
    if (paper != Print_Plot_Settings.paperSize) yv::paper::resetPageCount();
    Print_Plot_Settings.paperOrientation = orientation;
    Print_Plot_Settings.paperSize = paper;
  }
  // Without colour the canvas is not printed. This and the device options are brought up to date
  // even after a cancel, since printoptions has already changed the job record.
  if (colour == 0) Print_Plot_Settings.printCanvas = 0;
  syncDeviceOptions();
  if (status != 0) return;
  Print_Session.printRange = range;
  // The page's mapping prints the range chosen here.
  Print_Page_View.printRange = range;
  const int savedArea = Print_Session.printArea;
  // The window is picked with print area 1 in force, and the session's own value is put back
  // whatever the outcome.
  Print_Session.printArea = 1;
  int pick = 0;
  Print_Select_Window(pick);
  Print_Session.printArea = savedArea;
  // Only a pick of 0 completes the request; otherwise the flag is not set here, and if it was
  // clear Print_Options_Once asks again next time.
  if (pick == 0) Print_Session.optionsDone = 1;
}

void Print_Options_Once(int& status) {
  status = 0;
  if (Print_Session.optionsDone == 0) Print_Options_Request(status);
}
