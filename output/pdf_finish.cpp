// Finishing a print to PDF: the captured work files converted one by one
// and appended to the PDF in order, a temporary PDF printed, the work files
// deleted.
#include <string>

#include "base/box_styles.h"
#include "base/system_hooks.h"
#include "base/tracing.h"
#include "output/pdf_converter.h"
#include "output/pdf_print.h"
#include "output/pdf_work_files.h"
#include "output/print_job_state.h"

namespace {

using namespace yv::pdf;

enum Convert_Result { kConverted = 0, kNoConverter = 1, kFailed = 2 };

constexpr const char* kCaption = "Print to PDF";

// The PDF as it was before a work file failed to be appended: the pages
// appended so far, or no file when it had none.
void putBack(const std::string& pdf, bool hadPages) {
  if (!hadPages || !copy(workFile(kSoFarFile), pdf)) remove(pdf);
}

// The first work file with pages becomes the PDF itself.
bool convertFirst(const std::string& ps, const std::string& pdf) {
  if (runConverter(kConvertOptions, pdf, ps, "") == 0) return true;
  putBack(pdf, false);
  return false;
}

// A further work file is converted on its own, then joined after the pages
// so far (set aside first, so that a failed join can put them back).
bool append(const std::string& ps, const std::string& pdf) {
  const std::string pages = workFile(kAppendFile);
  const std::string soFar = workFile(kSoFarFile);
  if (runConverter(kConvertOptions, pages, ps, "") != 0) return false;
  if (!copy(pdf, soFar)) return false;
  if (runConverter(kJoinOptions, pdf, soFar, pages) == 0) return true;
  putBack(pdf, true);
  return false;
}

void deleteWorkFiles(int psCount) {
  remove(workFile(kSoFarFile));
  remove(workFile(kAppendFile));
  for (int n = 0; n < psCount; ++n) remove(postscriptWorkFile(n));
}

}  // namespace

void convert_ps_to_pdf(const std::string& name, int& result) {
  const Print_Job_State_Record& s = Print_Job_State;
  const std::string pdf = hostPath(name);
  std::string program;
  if (find_ghostscript(program) == 0) {
    result = kNoConverter;
    return;
  }
  bool hasPages = s.pdfHasPages != 0;
  for (int n = 0; n < s.psCount; ++n) {
    // A document that was dropped (its page cancelled) left no work file:
    // the others are still made into the PDF.
    const std::string ps = postscriptWorkFile(n);
    if (!exists(ps)) continue;
    if (!(hasPages ? append(ps, pdf) : convertFirst(ps, pdf))) {
      result = kFailed;
      return;
    }
    hasPages = true;
  }
  result = kConverted;
}

void print_finish_pdf() {
  Print_Job_State_Record& s = Print_Job_State;
  if (s.printToPdf != 0 && s.savePdfFile.empty()) s.printToPdf = 0;
  int result = kConverted;
  if (s.printToPdf != 0) {
    convert_ps_to_pdf(s.savePdfFile, result);
    if (result == kNoConverter)
      yv::above::showBox(
          "Print to PDF was not successful because Ghostscript PS to PDF converter was not found.",
          kCaption, yv::box::Ok);
    else if (result == kFailed)
      yv::above::showBox("Converting from PS to PDF failed.", kCaption, yv::box::Ok);
  }
  if (s.finishHeld == 0 && s.printViaPdf != 0 && s.including == 0) {
    // A PDF that could not be made is not printed: its message was shown.
    if (result == kConverted && print_pdf_file(hostPath(s.savePdfFile)) == 0)
      yv::above::showBox(
          "Printing was not successful because the temporary PDF could not be printed.",
          "Printing Temporary PDF", yv::box::Ok);
    remove(workFile(kViaPdfFile));
    s.printViaPdf = 0;
  }
  deleteWorkFiles(s.psCount);
  s.printToPdf = 0;
  s.savePdfFile.clear();
  s.psCount = 0;
  s.pdfHasPages = 0;
  s.including = 0;
}
