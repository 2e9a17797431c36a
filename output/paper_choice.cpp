/*
 * Settles paper, orientation and duplex for a page and passes each through setField into the
 * device-mode copy in Print_Paper_State, applied at once unless printing goes to a file. Next-page
 * overrides of paper and orientation go before Print_Plot_Settings. The yv::paper functions hold
 * the decision rules, the global ones work on the shared state. Print_Choose_Paper may change Fit
 * to Page in the settings, so Print_Restore_Fit has to run before the next page's paper is chosen.
 */
#include "output/paper_choice.h"

#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "base/text_case.h"
#include "graphics/printer_capabilities.h"
#include "output/print_page_view.h"
#include "output/print_view.h"
#include "output/yvdll_binding.h"
#include "output/print_job_state.h"

YV_ENGINE_RECORD(Print_Paper_State_Record, Print_Paper_State);

namespace yv::paper {

const Paper_Code* paperCode(int code) {
  const auto* end = std::end(kPaperCodes);
  const auto* p = std::find_if(std::begin(kPaperCodes), end,
                               [code](const Paper_Code& c) { return c.code == code; });
  return p == end ? nullptr : p;
}

// Overrides 12 to 16 stand for paper codes 2 to 6: 14 gives code 4, A4, so the result is 0 when
// devicePaper is 9 and 1 for any other paper.
int fitAfterOverride(int override, int devicePaper, int fit) {
  if (override == kOverrideNoFit) return 0;
  if (override == kOverrideFit) return 1;
  if (override >= kOverrideFirstPaper && override <= kOverrideLastPaper) {
    const Paper_Code* p = paperCode(override - kOverrideFirstPaper + 2);
    return p != nullptr && p->devicePaper == devicePaper ? 0 : 1;
  }
  return fit;
}

// Codes other than 1 and 2 mean landscape. In automatic, model modes 2 to 7 decide alone; for the
// rest the window's shape does, a square one giving landscape.
int orientationFor(int code, int modelMode, double width, double height) {
  if (code == kCodePortrait) return kPortrait;
  if (code != kAutomatic) return kLandscape;
  switch (modelMode) {
    case 3:
    case 4:
    case 7: return kLandscape;
    case 2:
    case 5:
    case 6: return kPortrait;
    default: return width >= height ? kLandscape : kPortrait;
  }
}

int duplexFor(int mode, int dialogDuplex) {
  if (mode == 0) return dialogDuplex;
  if (mode == 1) return kSimplex;
  if (mode == 2) return kDuplexHorizontal;
  return kDuplexVertical;
}

// Modes other than 1 and 2 make the page due whatever the count, even at 0.
bool blankPageDue(int mode, int pagesPrinted, bool duplexPrinter) {
  const bool odd = pagesPrinted % 2 != 0;
  if (mode == 2) return duplexPrinter && odd;
  if (mode == 1) return odd;
  return true;
}

void resetPageCount() { Print_Paper_State.pagesPrinted = 0; }

// The whole name must match, apart from case: "a4" gives 9, "A4 Small" gives 0.
int devicePaperOfName(const std::string& name) {
  for (const Paper_Code& c : kPaperCodes)
    if (yv::upperCase(name) == c.prefix) return c.devicePaper;
  return kDialogsOwnPaper;
}

std::string deviceModePaperName() {
  const Print_Paper_State_Record& st = Print_Paper_State;
  // Tested first because a dialog paper outside the table is 0, which the loop cannot turn back
  // into a name.
  if (st.paper == st.dialogPaper) return st.dialogPaperName;
  for (const Paper_Code& c : kPaperCodes)
    if (c.devicePaper == st.paper) return c.prefix;
  return st.dialogPaperName;
}

void takeDialogDeviceMode(const std::string& paper, int orientation) {
  Print_Paper_State_Record& st = Print_Paper_State;
  st.dialogPaperName = paper;
  st.dialogPaper = st.paper = devicePaperOfName(paper);
  st.dialogOrientation = st.orientation = orientation == kLandscape ? kLandscape : kPortrait;
  // dialogDuplex is used as it already stands, so it has to be set before this call.
  st.duplex = st.dialogDuplex;
}

}  // namespace yv::paper

namespace {

using namespace yv::paper;

bool toFile() { return Print_Job_State.printToFile != 0; }

// Whether the chosen printer offers a paper whose name starts with prefix,
// asked of the print library.
bool printerOffers(const char* prefix) {
  if (!yv::yvdllBound()) return false;
  PaperNameTable table{nullptr, 0};
  Yvdll.setup_printer_paper_names(Print_Job_State.printerName.c_str(), &table);
  const bool found = Yvdll.find_printer_paper_name(&table, prefix) == 1;
  Yvdll.free_printer_paper_names(&table);
  return found;
}

void setField(int& field, int value) {
  if (toFile()) return;
  field = value;
  apply_printer_device_mode();
}

bool duplexPrinter() {
  const std::string& name = Print_Job_State.printerName;
  return !name.empty() && printer_offers_duplex(name);
}

}  // namespace

void set_printer_orientation(int value) { setField(Print_Paper_State.orientation, value); }
void set_printer_paper(int value) { setField(Print_Paper_State.paper, value); }
void set_printer_duplex(int value) {
  // Only a printer that prints on both sides takes a duplex mode.
  if (!duplexPrinter()) return;
  setField(Print_Paper_State.duplex, value);
}

void Print_Choose_Paper() {
  Print_Paper_State_Record& st = Print_Paper_State;
  // Saved before the print-to-file return, so that Print_Restore_Fit works for those pages too.
  st.savedFit = Print_Plot_Settings.fitToPage;
  st.fitSaved = 1;
  if (toFile()) return;
  const int code = st.nextPaperSize != kNone ? st.nextPaperSize : Print_Plot_Settings.paperSize;
  set_printer_paper(devicePaperFor(code, st.dialogPaper, printerOffers));
  // Needs st.paper as just set: with override 13 on a printer without A3, the dialog's A4 stays, 9
  // differs from 8 and the page is fitted.
  Print_Plot_Settings.fitToPage = fitAfterOverride(st.fitOverride, st.paper, st.savedFit);
  // A preview keeps the override for the print that follows it.
  if (Print_Job_State.previewing == 0) st.nextPaperSize = kNone;
}

void Print_Choose_Orientation() {
  Print_Paper_State_Record& st = Print_Paper_State;
  double width = 0, height = 0;
  Print_Window_Size(width, height);
  const int code =
      st.nextOrientation != kNone ? st.nextOrientation : Print_Plot_Settings.paperOrientation;
  // Mode 1 leaves the automatic orientation to the window's size.
  const int mode = st.modelModeSet != 0 && st.modelModeOffered != 0 ? st.modelMode : 1;
  set_printer_orientation(orientationFor(code, mode, width, height));
  if (Print_Job_State.previewing == 0) st.nextOrientation = kNone;
}

void Print_Choose_Duplex() {
  set_printer_duplex(duplexFor(Print_Paper_State.duplexMode, Print_Paper_State.dialogDuplex));
}

void Print_Restore_Fit() {
  // Only a page whose paper was chosen has a Fit to Page to give back.
  if (Print_Paper_State.fitSaved != 0) Print_Plot_Settings.fitToPage = Print_Paper_State.savedFit;
  Print_Paper_State.fitSaved = 0;
  // Cleared even when no fit was saved, and after a preview too.
  Print_Paper_State.fitOverride = kNone;
}

void set_next_paper_size(int code) {
  Print_Paper_State.nextPaperSize = code;
  if (code != Print_Plot_Settings.paperSize) resetPageCount();
}

void set_next_orientation(int code) { Print_Paper_State.nextOrientation = code; }

void set_fit_override(int code) {
  const bool taken = code == kOverrideNoFit || code == kOverrideFit ||
                     (code >= kOverrideFirstPaper && code <= kOverrideLastPaper);
  // Any other code, such as 5, drops an override set earlier.
  Print_Paper_State.fitOverride = taken ? code : kNone;
}

int set_duplex_mode(int mode) {
  const int previous = Print_Paper_State.duplexMode;
  if (mode != previous) resetPageCount();
  Print_Paper_State.duplexMode = mode;
  return previous;
}

void query_duplex_support(int& result, int ask) {
  if (Print_Job_State.printerName.empty()) {
    // Starts as not done, so without asking the result is kNoPrinter.
    int status = 1;
    if (ask != 0) ask_for_printer(status);
    if (status != 0 || Print_Job_State.printerName.empty()) {
      result = kNoPrinter;
      return;
    }
  }
  result = duplexPrinter() ? kDuplex : kNoDuplex;
}

void print_blank_page_if_odd(int mode) {
  Print_Paper_State_Record& st = Print_Paper_State;
  bool duplex = false;
  if (mode == 2) {
    int answer = kNoPrinter;
    query_duplex_support(answer, 1);
    duplex = answer == kDuplex;
  }
  // In mode 2 a missing printer counts as no duplex, so no blank page follows.
  if (!blankPageDue(mode, st.pagesPrinted, duplex)) return;
  // Raised for this one page and lowered straight after, or later pages would still find it set.
  Print_Job_State.blankPage = 1;
  print_same_setup_page();
  Print_Job_State.blankPage = 0;
}
