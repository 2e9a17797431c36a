/*
 * Runs a print from the choice of printer to the finished page. print_command decides whether the
 * printer must be asked for, then prints at once or enters print_options_loop; both reach
 * print_page, which draws through the View command or hands over to the file page code. The steps
 * share Print_Job_State and Print_Session, so their order counts: printer set up, drawing checked,
 * options settled, page drawn, and outside a multi-page sequence the PDF and file requests closed.
 */
#include "files/print_command.h"

#include <cstdint>

#include "base/box_styles.h"
#include "base/system_hooks.h"
#include "base/tracing.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/print_plot_item.h"
#include "display/view_command.h"
#include "database/edit_permission.h"
#include "files/drawing_load.h"
#include "files/multi_page_command.h"
#include "files/print_file_page.h"
#include "geometry/view_projection.h"
#include "graphics/print_view_flags.h"
#include "graphics/printer_device.h"
#include "gui/command_path.h"
#include "output/file_page_print.h"
#include "output/paper_choice.h"
#include "output/pdf_print.h"
#include "output/print_device.h"
#include "output/print_dialogs.h"
#include "output/print_job.h"
#include "output/print_job_state.h"
#include "output/print_view.h"
#include "output/yvdll_binding.h"
#include "shell/ini_access.h"

namespace {

using namespace yv::print_command;

constexpr int kPlotCode = 12, kPlotEntry = 1;
constexpr int kCancel = 0, kSetup = 1, kPreview = 2, kPrint = 3, kAgain = -1;

Print_Job_State_Record& job() { return Print_Job_State; }

// The paper code of the page to come: a compiled program's next-page paper
// when one is pending, else the settings' paper.
void refreshPaperSize() {
  const int next = Print_Paper_State.nextPaperSize;
  job().paperSizeNow = next != yv::paper::kNone ? next : Print_Plot_Settings.paperSize;
}

// Both settings must have been set: model mode 2 with paper position 3 conflicts, while model mode
// 1 goes with every position.
bool paperPositionConflict() {
  const Print_Job_State_Record& s = job();
  return s.modelModeSet != 0 && s.modelMode != 1 && s.positionSet != 0 &&
         (s.paperPosition == 2 || s.paperPosition == 3);
}

// After a run outside multi-page printing: the PDF of the run is made and
// the print-to-file request ends.
void endPrintRequests() {
  print_finish_pdf();
  clear_print_to_file();
}

// The preview's page: the page printed through the plot item onto the
// preview's context, with no document or page started on the printer.
int previewPage(void* context) {
  Print_Job_State_Record& s = job();
  const std::uint32_t printerDc = s.printerDc;
  // The context handle is kept in 32 bits; Windows handles have no more significant bits than
  // that, so the narrowing loses nothing. The printer's own context is put back once the page is
  // drawn.
  s.printerDc = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(context));
  s.previewing = 1;
  Print_Draw_Page();
  s.previewing = 0;
  s.printerDc = printerDc;
  return 1;
}

}  // namespace

void Print_Empty_Message(int multiFlag) {
  Window_Message(kEmptyDrawingMessage);
  if (multiFlag != 0 && job().multiPage != 0)
    yv::above::showBox("Multi page printing is activated.", "Multi Page Print", yv::box::Ok);
}

int Print_Check_Drawing() {
  // A loaded drawing passes even when it counts as empty.
  if (Is_Drawing_Empty() == 0 || Is_Drawing_Loaded() != 0) return 1;
  Print_Empty_Message(1);
  return 0;
}

int Print_Choice_Setting() {
  if (Print_Plot_Settings.fitToPage == 0) return 0;
  int value = 0;
  Get_Misc_Int("PrintChoice", value, 0);
  return value;
}

void Print_Draw_Page() {
  int option = yv::plot_item::kWindowsPrinter, variant = 0;
  yvPutMenuOption(option, variant);
  int code = kPlotCode, sub = kPlotEntry;
  View_Command(code, sub);
}

void print_page() {
  // The file route comes back to Print_Draw_Page with another context in printerDc, so both routes
  // draw the page the same way.
  if (job().printToFile != 0)
    print_page_to_file();
  else
    Print_Draw_Page();
}

void Print_Setup_Request() {
  Print_Session.defaultPrinterRun = 0;
  int status = 0;
  Printer_Setup(status);
  // The set-up only chooses the printer: the page is set up, and the screen
  // words saved, when it prints.
  Print_View_Common.printPrepared = 0;
  // Clearing viewSaved makes the restore happen once; a second set-up finds nothing left to put
  // back.
  if (Print_Session.viewSaved != 0) {
    Restore_Print_View_Flags();
    Print_Session.viewSaved = 0;
    Print_Session.statusWord = 0;
  }
}

void print_preview() {
  Print_Job_State_Record& s = job();
  if (s.printerOpen == 0) {
    ctracePrintf("ERROR: print_preview: Called before setting up printer.\n");
    return;
  }
  if (Print_Check_Drawing() == 0) return;
  int status = 0;
  Print_Options_Once(status);
  if (status != 0) return;
  if (Yvdll.print_preview_win == nullptr) return;
  yv::printer::Choice choice = yv::jobDeviceMode();
  // The preview works on its own copy of the choice, so turning the file output off here leaves
  // the job's request as it was.
  choice.toFile = false;
  Yvdll.print_preview_win(yv::printer::previewPrinter(choice),
                          yv::printer::previewDeviceMode(choice), previewPage);
}

void print_options_loop() {
  Print_Job_State_Record& s = job();
  int loop = 1;
  while (loop != 0) {
    // These two words hold only while the dialog is up; they are worked out afresh for each round
    // and cleared after it.
    s.modelModeEnabled = Print_Choice_Setting() != 0 ? 1 : 0;
    s.positionEnabled = Is_3D_Active() != 0 ? 1 : 0;
    int status = 0;
    Print_Options_Request(status);
    s.modelModeEnabled = 0;
    s.positionEnabled = 0;
    loop = s.optionsResult;
    if (status != 0) loop = kCancel;
    if (paperPositionConflict()) {
      yv::above::showBox(kPaperPositionConflict, kPaperPositionCaption, yv::box::Ok);
      // Position 1 removes the conflict, and kAgain replaces the user's choice: it is not zero and
      // matches no case below, so the dialog simply opens again.
      s.paperPosition = 1;
      loop = kAgain;
    }
    refreshPaperSize();
    // After a set-up or a preview loop keeps its value 1 or 2, which brings the dialog back; a
    // print sets it to 0 and ends the loop.
    switch (loop) {
      case kSetup:
        s.setupFromOptions = 1;
        Print_Setup_Request();
        s.setupFromOptions = 0;
        break;
      case kPreview:
        s.previewActive = 1;
        print_preview();
        s.previewActive = 0;
        break;
      case kPrint:
        s.previewActive = 1;
        split_pdf_on_paper_change();
        print_page();
        s.previewActive = 0;
        loop = kCancel;
        break;
      default: break;
    }
  }
}

void print_command(int& sameSetup) {
  Print_Job_State_Record& s = job();
  // Must come before refreshPaperSize, which overwrites paperSizeNow with the paper of the page to
  // come.
  if (sameSetup == 1) s.paperSizeBefore = s.paperSizeNow;
  refreshPaperSize();
  const Pdf_Printer_Memo printerBefore = pdf_remember_printer();
  bool ask = s.multiPage != 0 && s.multiPageNew != 0 && s.multiPagePreset == 0;
  ask = pdf_ask_setup(ask, sameSetup);
  if (sameSetup == 0) ask = true;
  // A page to a file goes out without the printer dialog even when ask is set; any other needs a
  // remembered printer name and no reason to ask.
  bool goesOut = (!s.printerName.empty() && !ask) || s.printToFile != 0;
  if (!goesOut) {
    Print_Setup_Request();
    goesOut = s.setupOk != 0;
  }
  if (goesOut) {
    s.multiPageNew = 0;
    // With no printer open, Print (Same Setup) also goes through the options dialog.
    if (sameSetup == 1 && s.printerOpen != 0) {
      // The options of the last print: no dialog.
      Print_Session.optionsDone = 1;
      if (Print_Check_Drawing() != 0) {
        split_pdf_on_paper_change();
        print_page();
      }
    } else {
      Print_Session.optionsDone = 0;
      if (Print_Check_Drawing() != 0) print_options_loop();
    }
    // During a multi-page sequence the requests stay open for the pages still to come.
    if (s.multiPage == 0) endPrintRequests();
  } else {
    // A cancelled print dialog ends a multi-page sequence: the pages printed
    // so far are delivered (and their PDF made) before the words are cleared.
    End_Multi_page_Print();
    s.multiPage = s.multiPageFirst = s.multiPageNew = 0;
    endPrintRequests();
  }
  Select_Output_Area(1);
  // Reached after a print and after a cancel alike, so the printer remembered at the start is
  // handed back either way.
  pdf_restore_printer(printerBefore);
}
