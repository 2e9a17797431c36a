#include "output/print_device.h"

#include <cstdio>
#include <string>

#include "base/box_styles.h"
#include "base/system_hooks.h"
#include "base/tracing.h"
#include "console/message_box_texts.h"
#include "graphics/device_records.h"
#include "graphics/printer_device.h"
#include "output/file_page_print.h"
#include "output/paper_choice.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"
#include "output/print_view.h"
#include "output/svg_output.h"

namespace {

constexpr int kBeginDocument = 2;
constexpr int kEndPageFailed = -77;

Print_Job_State_Record& job() { return Print_Job_State; }

// A new context and document are due unless a multi-page sequence has its
// document open already, and never while previewing or writing a file.
bool newDocumentDue() {
  const Print_Job_State_Record& s = job();
  if (s.previewing != 0 || s.printToFile != 0) return false;
  return s.multiPage == 0 || s.multiPageFirst != 0 || s.printerDc == 0;
}

void readMetrics() {
  // A page into a file has the file page's metrics, whatever its context.
  if (job().printToFile != 0) {
    take_file_page_metrics();
    return;
  }
  yv::printer::Metrics m;
  if (!yv::printer::metrics(job().printerDc, m)) return;
  Print_Job_State_Record& s = job();
  s.pageWidth = m.width;
  s.pageHeight = m.height;
  s.dpiX = m.dpiX;
  s.dpiY = m.dpiY;
  s.physicalWidth = m.physicalWidth;
  s.physicalHeight = m.physicalHeight;
  s.offsetX = m.offsetX;
  s.offsetY = m.offsetY;
  s.technology = m.technology;
}

}  // namespace

yv::printer::Choice yv::jobDeviceMode() {
  const Print_Job_State_Record& s = job();
  const Print_Paper_State_Record& st = Print_Paper_State;
  yv::printer::Choice c{s.printerName, yv::paper::deviceModePaperName(), st.orientation,
                        s.printToFileBox != 0};
  c.duplex = st.duplex;
  return c;
}

void apply_printer_device_mode() {
  Print_Job_State_Record& s = job();
  if (s.previewing != 0 || s.printerDc == 0) return;
  // Between pages the open context takes the copy for the pages to come; a
  // context that refuses it keeps printing with the settings it had.
  if (!yv::printer::resetDc(s.printerDc, yv::jobDeviceMode())) {
    ctracePrintf("ResetDC FAILED\n");
    return;
  }
  readMetrics();
}

void acquire_printer_dc(int& status) {
  Print_Job_State_Record& s = job();
  Print_View_Common.printerOutput = 0;
  s.dcAcquired = 1;
  status = 0;
  if (newDocumentDue() && s.printerDc == 0 && !s.printerName.empty())
    s.printerDc = yv::printer::createDc(pdf_capture_choice(yv::jobDeviceMode()));
  if (s.printerDc == 0 && s.previewing == 0 && s.printToFile == 0) {
    Box_Pair_3154();
    status = 1;
    s.dcAcquired = 0;
    return;
  }
  readMetrics();
}

void release_printer_dc() {
  Print_Job_State_Record& s = job();
  if (s.previewing == 0 && s.printToFile == 0) {
    yv::printer::abortDoc(s.printerDc);
    yv::printer::deleteDc(s.printerDc);
    s.printerDc = 0;
  }
  s.dcAcquired = 0;
}

int print_origin_x() {
  const Print_Job_State_Record& s = job();
  return Print_Plot_Settings.fitToPage != 0 ? 0 : -s.offsetX;
}
int print_origin_y() {
  const Print_Job_State_Record& s = job();
  return Print_Plot_Settings.fitToPage != 0 ? s.pageHeight : s.physicalHeight - s.offsetY;
}

void print_begin_job(const char* name, int flags, int& status) {
  Print_Job_State_Record& s = job();
  Print_View_Common.printerOutput = 1;
  status = 0;
  s.savedOutputDc = Device_State.outputDc;
  if (s.printerDc == 0 && s.previewing == 0)
    yv::above::showBox("hdcPrn is NULL.", "Error", yv::box::Ok | yv::box::IconStop);
  // A new job starts with black as the SVG pen colour, whatever the last
  // job or the screen left in it.
  Device_Pen.svgRed = Device_Pen.svgGreen = Device_Pen.svgBlue = 0;
  if ((flags & kBeginDocument) != 0) {
    s.aborted = 0;
    Print_View_Common.printAbort = 0;
    if (newDocumentDue() || (s.multiPage != 0 && s.multiPageFirst != 0)) {
      s.multiPageFirst = 0;
      // While print to PDF is on the document goes into its work file.
      const std::string capture = pdf_capture_file();
      const int result = yv::printer::startDoc(s.printerDc, name == nullptr ? "" : name,
                                               capture.empty() ? s.outputFile : capture,
                                               capture.empty() && s.printToFileBox != 0);
      if (result <= 0) {
        if (result != -3) ctracePrintf("StartDoc FAILED: %s\n", yv::printer::lastError().c_str());
        status = 1;
        yv::printer::deleteDc(s.printerDc);
        s.printerDc = 0;
        Print_View_Common.printerOutput = 0;
        s.dcAcquired = 0;
        return;
      }
    }
  }
  file_page_begin(status);
  if (status != 0) {
    Print_View_Common.printerOutput = 0;
    s.dcAcquired = 0;
    return;
  }
  if (s.previewing == 0 && s.multiPage != 0 && s.multiPageQuiet == 0)
    yv::above::showBox("Multi page printing is on. This page has been printed.", "Multi Page Print",
                       yv::box::Ok);
  if (s.printToFile == 0)
    s.abortDialog = yv::printer::openProgress(s.printerName, s.printerPort, &s.aborted);
  yv::printer::enableMainWindow(false);
  if (s.previewing == 0 && s.printToFile == 0 && yv::printer::startPage(s.printerDc) < 1) {
    // The page cannot be drawn: the job fails here instead of drawing into
    // a document without a page and reporting it printed.
    ctracePrintf("StartPage FAILED\n");
    status = 1;
    yv::printer::enableMainWindow(true);
    yv::printer::closeProgress(s.abortDialog);
    s.abortDialog = 0;
    yv::printer::abortDoc(s.printerDc);
    release_printer_dc();
    Print_View_Common.printerOutput = 0;
    return;
  }
  Device_State.outputDc = s.printerDc;
  // The current viewport draws on the page: device y grows upwards from the
  // page's origin (outputY = top + height - y - 1).
  s.savedViewportIndex = Viewport_Table.current;
  Viewport_Entry& v = Viewport_Table.entry[s.savedViewportIndex];
  s.savedViewport = v;
  v.left = print_origin_x();
  v.top = print_origin_y() + 1;
  v.height = 0;
  v.width = s.pageWidth;
}

void print_end_job(int& status) {
  Print_Job_State_Record& s = job();
  status = 0;
  yv::printer::selectWhitePen(s.printerDc);
  Viewport_Table.entry[s.savedViewportIndex] = s.savedViewport;
  file_page_end();
  if (s.previewing == 0 && s.aborted == 0) {
    if (s.printToFile == 0) {
      if (yv::printer::endPage(s.printerDc) < 1) status = kEndPageFailed;
      if (status == 0 && s.multiPage == 0) {
        const int result = yv::printer::endDoc(s.printerDc);
        status = result > 0 ? 0 : (result < 0 ? result : -1);
      }
    }
    if (status == 0) {
      ++s.pagesPrinted;
      ++Print_Paper_State.pagesPrinted;
    }
  } else if (s.aborted != 0) {
    // The spooler drops a cancelled job: nothing is delivered.
    yv::printer::abortDoc(s.printerDc);
  }
  if (status != 0) {
    ctracePrintf("print_end_job: %s\n", yv::printer::lastError().c_str());
    yv::printer::abortDoc(s.printerDc);
  }
  // The page's fit override is over: Fit to Page as before its paper.
  Print_Restore_Fit();
  yv::printer::enableMainWindow(true);
  yv::printer::closeProgress(s.abortDialog);
  s.abortDialog = 0;
  Device_State.outputDc = s.savedOutputDc;
  if (s.multiPage == 0 || status != 0 || s.aborted != 0) release_printer_dc();
  Print_View_Common.printerOutput = 0;
  s.dcAcquired = 0;
}

bool print_abort_proc() {
  Print_Job_State_Record& s = job();
  // An abort already recorded for the drawing code counts as pressed.
  if (Print_View_Common.printAbort != 0) s.aborted = 1;
  yv::printer::pumpMessages(s.abortDialog, &s.aborted);
  Print_View_Common.printAbort = s.aborted;
  return s.aborted == 0;
}

void print_aborted(int& flag) {
  print_abort_proc();
  flag = job().aborted;
}

int print_dc_active() { return job().dcAcquired; }

void show_print_progress(int percent) {
  if (job().abortDialog == 0) return;
  char text[16];
  std::snprintf(text, sizeof text, "%3d%%", percent);
  yv::printer::showProgress(job().abortDialog, text);
}

unsigned print_dc() { return job().printerDc; }
