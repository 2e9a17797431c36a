// A queue's PostScript printer description (ppd/<queue>.ppd) read for its
// paper names, its duplex modes and the settings and page of a printer
// context made for it.
#include <stdlib.h>

#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/gdi/dc.h"
#include "platform/print/print_queues.h"
#include "platform/print/printer_dc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    ::setenv("CUPS_SERVERROOT", yv::fuzz::scratchFolder().c_str(), 1);
    std::filesystem::create_directories(yv::fuzz::scratchPath("ppd"));
    return true;
  }();
  (void)started;
  yv::fuzz::writeScratchFile("ppd/Fuzz.ppd", data, size);
  const std::vector<std::string> papers = pl::print::paperNames("Fuzz");
  pl::print::duplexModes("Fuzz");
  pl::print::maxCopies("Fuzz");
  pl::print::DeviceMode mode;
  mode.duplex = pl::print::duplex::Horizontal;
  if (!papers.empty()) {
    const std::string& paper = papers.back();
    paper.copy(mode.paperName, sizeof mode.paperName - 1);
  }
  if (const pl::Hdc dc = pl::print::createPrinterDc("Fuzz", &mode)) {
    pl::print::DeviceMode used;
    pl::print::printerDcMode(dc, used);
    mode.orientation = pl::print::orientation::Landscape;
    pl::print::resetPrinterDc(dc, &mode);
    pl::deleteDc(dc);
  }
  return 0;
}
