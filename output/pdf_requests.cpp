// The requests that start print to PDF, and the work file the current
// printer document is captured in.
#include <algorithm>
#include <cstdio>

#include "base/host_path.h"
#include "graphics/printer_device.h"
#include "output/pdf_print.h"
#include "output/pdf_work_files.h"
#include "output/print_job_state.h"

namespace {

constexpr std::size_t kMaxPdfName = 259;

enum Request_Status { kReady = 0, kNotWritable = 1, kNoPdfPrinter = 2, kNoConverter = 3 };

// Creates the file or empties it; false when it cannot be written.
bool emptyFile(const std::string& path) {
  std::FILE* f = std::fopen(yv::pdf::hostPath(path).c_str(), "wb");
  if (f == nullptr) return false;
  return std::fclose(f) == 0;
}

std::string paddedName(const char* name, int length) {
  if (name == nullptr || length <= 0) return {};
  const std::string_view used = yv::usedFileName(std::string_view(name, length));
  return std::string(used.substr(0, std::min(used.size(), kMaxPdfName)));
}

}  // namespace

void set_save_pdf_file(const std::string& path, int& status) {
  Print_Job_State_Record& s = Print_Job_State;
  if (s.multiPage != 0) return;
  // The printer and the converter first: a request refused for either
  // leaves the file as it was.
  std::string printer;
  std::string converter;
  if (find_cutepdf_printer(printer, nullptr) == 0) {
    status = kNoPdfPrinter;
  } else if (find_ghostscript(converter) == 0) {
    status = kNoConverter;
  } else if (!path.empty() && !emptyFile(path)) {
    status = kNotWritable;
  } else {
    status = kReady;
    s.printToPdf = 1;
    s.savePdfFile = path;
    s.psCount = 0;
    s.printViaPdf = 0;
  }
}

void set_save_pdf_file_f(const char* name, int length, int& status) {
  set_save_pdf_file(paddedName(name, length), status);
}

void set_print_via_pdf(int& status) {
  Print_Job_State_Record& s = Print_Job_State;
  if (s.multiPage != 0 || s.printToPdf != 0) return;
  set_save_pdf_file(yv::pdf::workFile(yv::pdf::kViaPdfFile), status);
  // Marked after the request, which starts every print to PDF as a plain
  // one.
  if (status == 0) s.printViaPdf = 1;
}

std::string pdf_capture_file() {
  Print_Job_State_Record& s = Print_Job_State;
  if (s.printToPdf == 0 || s.savePdfFile.empty()) return {};
  // The first page of a sequence opens its first work file.
  if (s.psCount == 0) s.psCount = 1;
  return yv::pdf::postscriptWorkFile(s.psCount - 1);
}

yv::printer::Choice pdf_capture_choice(yv::printer::Choice choice) {
  const Print_Job_State_Record& s = Print_Job_State;
  if (s.printToPdf != 0 && !s.savePdfFile.empty())
    choice.printer = yv::printer::postscriptCapturePrinter(choice.printer);
  return choice;
}
