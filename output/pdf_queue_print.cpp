// A PDF printed on the current queue: handed to the print service's lp
// client, which takes PDF as it is and returns once the job is queued.
#include <algorithm>
#include <cstdio>

#include "base/outside_program.h"
#include "base/program_start.h"
#include "base/tracing.h"
#include "graphics/printer_device.h"
#include "output/pdf_print.h"
#include "output/pdf_work_files.h"
#include "output/print_job_state.h"

namespace {

bool readable(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

}  // namespace

int print_pdf_file(const std::string& name) {
  const std::string path = yv::pdf::hostPath(name);
  if (path.empty() || !readable(path)) return 0;
  const std::string lp = yv::programFile("lp");
  if (lp.empty()) return 0;
  // The current printer when it is one of the service's queues, else the
  // service's default queue.
  const std::string& printer = Print_Job_State.printerName;
  std::vector<std::string> argv = {lp};
  if (!printer.empty() && !yv::printer::isFilePrinter(printer) &&
      yv::printer::printerKnown(printer))
    argv.insert(argv.end(), {"-d", printer});
  // A name that starts with "-" would be read as an option.
  argv.insert(argv.end(), {"-t", "Yorvane", path.front() == '-' ? "./" + path : path});
  const int seconds = std::max(1, (yv::printer::deliveryTimeLimitMillis() + 999) / 1000);
  const yv::Outside_Program_Run run = yv::runOutsideProgram(argv, seconds);
  if (run.end == yv::Outside_Program_Run::End::Exited && run.exitCode == 0) return 1;
  ctracePrintf("print_pdf_file: lp failed (exit code %d): %s\n", run.exitCode, run.errors.c_str());
  return 0;
}
