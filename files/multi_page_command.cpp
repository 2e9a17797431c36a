#include "files/multi_page_command.h"

#include <string>

#include "base/box_styles.h"
#include "base/system_hooks.h"
#include "base/tracing.h"
#include "console/message_box_texts.h"
#include "files/print_command.h"
#include "graphics/printer_device.h"
#include "output/file_page_print.h"
#include "output/paper_choice.h"
#include "output/pdf_print.h"
#include "output/print_device.h"
#include "output/print_job_state.h"

namespace {

constexpr char kCaption[] = "Multi Page Print";
constexpr int kStart = 0, kEnd = 1;
constexpr int kNotDelivered = 4350;

Print_Job_State_Record& job() { return Print_Job_State; }

void tell(const char* text) { yv::above::showBox(text, kCaption, yv::box::Ok); }

// Ends the open document so that its pages are delivered (a file printer
// writes its file now), then lets the context go. A document that cannot
// be ended has lost its pages: the user is told instead of a silent end.
void closeDocument() {
  Print_Job_State_Record& s = job();
  if (s.printerDc == 0) return;
  if (yv::printer::inDocument(s.printerDc) && yv::printer::endDoc(s.printerDc) <= 0) {
    ctracePrintf("End_Multi_page_Print: EndDoc FAILED: %s\n", yv::printer::lastError().c_str());
    tell(Message_Text_String(kNotDelivered));
  }
  release_printer_dc();
}

}  // namespace

void start_multi_page() {
  Print_Job_State_Record& s = job();
  if (s.multiPage != 0) return;
  s.multiPage = s.multiPageFirst = s.multiPageNew = 1;
  // The parity of the pages (the blank page before a new sheet) counts
  // from the sequence's first page.
  s.pagesPrinted = 0;
  yv::paper::resetPageCount();
}

void End_Multi_page_Print() {
  Print_Job_State_Record& s = job();
  if (s.multiPage == 0) return;
  // The words the sequence ran with: finishing the PDF clears them.
  const int toPdf = s.printToPdf;
  const std::string pdf = s.savePdfFile;
  closeDocument();
  s.multiPage = s.multiPageFirst = s.multiPageNew = 0;
  print_finish_pdf();
  clear_print_to_file();
  ctracePrintf(" End_Multi_page_Print flag_save_to_file_auto,save_pdf_file=%d (%s)\n", toPdf,
               pdf.c_str());
}

void multi_page_command(int which) {
  const bool on = job().multiPage != 0;
  if (which == kStart) {
    if (on) return tell("Multi page printing is already on.");
    start_multi_page();
    int sameSetup = 0;
    print_command(sameSetup);
  } else if (which == kEnd) {
    if (!on) return tell("Multi page printing is not on.");
    End_Multi_page_Print();
  }
}

void show_multi_page_active() {
  if (job().multiPage != 0) tell("Multi page printing is activated.");
}

void multi_page_program_start(int preset) {
  Print_Job_State_Record& s = job();
  s.multiPagePreset = preset;
  s.multiPageQuiet = 1;
  start_multi_page();
}

void multi_page_program_end() {
  End_Multi_page_Print();
  Print_Job_State_Record& s = job();
  s.multiPagePreset = 0;
  s.multiPageQuiet = 0;
}
