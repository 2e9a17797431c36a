// The converter (Ghostscript's gs on PATH), run from an argument vector with
// the printers' delivery time limit, and the PDF printer among the printers.
#include "output/pdf_converter.h"

#include <algorithm>

#include "base/outside_program.h"
#include "base/program_start.h"
#include "base/tracing.h"
#include "graphics/printer_device.h"
#include "output/pdf_print.h"
#include "output/pdf_work_files.h"
#include "output/print_job_state.h"

namespace {

constexpr const char* kPdfPrinterName = "PDF file";

enum Run_Status { kRan = 0, kNotStarted = 1, kFailed = 2 };

std::string inputName(const std::string& name) {
  return !name.empty() && name.front() == '-' ? "./" + name : name;
}

std::string outputName(const std::string& name) {
  std::string out;
  for (const char c : name) {
    out.push_back(c);
    if (c == '%') out.push_back('%');
  }
  return out;
}

int timeLimitSeconds() {
  return std::max(1, (yv::printer::deliveryTimeLimitMillis() + 999) / 1000);
}

}  // namespace

namespace yv::pdf {

std::vector<std::string> converterArguments(const std::string& options, const std::string& out,
                                            const std::vector<std::string>& inputs) {
  std::vector<std::string> words = yv::commandWords(options);
  // "=" rather than the "#" of the option texts: the converter splits a
  // "#" word at its first "=", so a name holding one would be cut.
  words.push_back("-sOutputFile=" + outputName(out));
  for (const std::string& name : inputs) words.push_back(inputName(name));
  return words;
}

int runConverter(const char* options, const std::string& out, const std::string& in1,
                 const std::string& in2) {
  std::string program;
  if (find_ghostscript(program) == 0) return kNotStarted;
  int status = kRan;
  run_ghostscript(program, options, out, in1, in2, status);
  return status;
}

}  // namespace yv::pdf

int find_ghostscript(std::string& path) {
  path = yv::programFile("gs");
  return path.empty() ? 0 : 1;
}

void run_ghostscript(const std::string& program, const std::string& options, const std::string& out,
                     const std::string& in1, const std::string& in2, int& status) {
  std::vector<std::string> inputs;
  if (!in1.empty() || !in2.empty()) {
    for (const std::string* name : {&in1, &in2})
      if (!name->empty()) inputs.push_back(*name);
  } else {
    for (const std::string& name : Print_Job_State.joinList)
      inputs.push_back(yv::pdf::hostPath(name));
  }
  std::vector<std::string> argv = {program};
  for (std::string& word : yv::pdf::converterArguments(options, out, inputs))
    argv.push_back(std::move(word));
  const yv::Outside_Program_Run run = yv::runOutsideProgram(argv, timeLimitSeconds());
  if (run.end != yv::Outside_Program_Run::End::Exited || run.exitCode != 0)
    ctracePrintf("run_ghostscript: %s failed (exit code %d): %s\n", program.c_str(), run.exitCode,
                 run.errors.c_str());
  // Success is the converter's own: an exit code of 0 within the time.
  if (run.end == yv::Outside_Program_Run::End::NotStarted)
    status = kNotStarted;
  else if (run.end == yv::Outside_Program_Run::End::TimedOut || run.exitCode != 0)
    status = kFailed;
  else
    status = kRan;
}

int find_cutepdf_printer(std::string& name, std::string* port) {
  name.clear();
  if (port != nullptr) port->clear();
  for (const std::string& printer : yv::printer::printerNames()) {
    if (printer.find(kPdfPrinterName) == std::string::npos) continue;
    name = printer;
    // A file printer's port is its own name, as the print dialog gives it.
    if (port != nullptr) *port = printer;
    return 1;
  }
  return 0;
}
