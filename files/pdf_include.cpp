// Including an existing PDF in the PDF a multi-page sequence makes: pages
// captured so far are first made into the PDF (the sequence ends and
// starts again), then the file is joined after them.
#include "files/multi_page_command.h"
#include "output/pdf_converter.h"
#include "output/pdf_print.h"
#include "output/pdf_work_files.h"
#include "output/print_job_state.h"

namespace {

using namespace yv::pdf;

enum Include_Status {
  kIncluded = 0,
  kNoMultiPage = 1,
  kNoPrintToPdf = 2,
  kNoPdfName = 3,
  kNoFile = 4,
  kNoConverter = 5,
  kConverterFailed = 6
};

int includeCheck(const std::string& path) {
  const Print_Job_State_Record& s = Print_Job_State;
  if (s.multiPage == 0) return kNoMultiPage;
  if (s.printToPdf == 0) return kNoPrintToPdf;
  if (s.savePdfFile.find_first_not_of(' ') == std::string::npos) return kNoPdfName;
  if (!exists(path)) return kNoFile;
  std::string program;
  if (find_ghostscript(program) == 0) return kNoConverter;
  return kIncluded;
}

// The pages captured so far become the PDF (the sequence is ended with
// finishing held back, and started again on the same PDF), then the file
// is joined after them.
int includeAfterCapturedPages(const std::string& path) {
  Print_Job_State_Record& s = Print_Job_State;
  const std::string name = s.savePdfFile;
  s.finishHeld = 1;
  End_Multi_page_Print();
  s.finishHeld = 0;
  s.including = 1;
  const std::string pdf = hostPath(name);
  const std::string soFar = workFile(kSoFarFile);
  int status = kIncluded;
  const bool kept = copy(pdf, soFar);
  int request = 0;
  set_save_pdf_file(name, request);
  if (!kept || request != 0 || runConverter(kJoinOptions, pdf, soFar, path) != 0) {
    status = kConverterFailed;
    if (kept) copy(soFar, pdf);
  }
  remove(soFar);
  start_multi_page();
  return status;
}

}  // namespace

void include_pdf_file(const std::string& name, int& status) {
  Print_Job_State_Record& s = Print_Job_State;
  const std::string path = hostPath(name);
  s.including = 1;
  status = includeCheck(path);
  if (status != kIncluded) return;
  if (s.psCount > 0) {
    status = includeAfterCapturedPages(path);
  } else if (s.pdfHasPages != 0) {
    const std::string pdf = hostPath(s.savePdfFile);
    const std::string soFar = workFile(kSoFarFile);
    if (!copy(pdf, soFar)) {
      status = kConverterFailed;
      return;
    }
    if (runConverter(kJoinOptions, pdf, soFar, path) != 0) {
      // The PDF keeps the pages it had.
      copy(soFar, pdf);
      status = kConverterFailed;
    }
    remove(soFar);
    if (status != kIncluded) return;
  } else if (!copy(path, hostPath(s.savePdfFile))) {
    status = kConverterFailed;
    return;
  }
  s.pdfHasPages = 1;
  s.including = status != kIncluded ? 1 : 0;
}
