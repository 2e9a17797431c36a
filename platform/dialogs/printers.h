// The printers the print dialogs offer, with their paper names: the two file
// printers "PostScript file" and "PDF file", then the queues of the system's
// print service (as its lpstat lists them). The default is the service's
// default queue where it has one, else "PostScript file".
#pragma once

#include <string>
#include <vector>

namespace pl {

struct PaperSize {
  std::string name;
  int width = 0, height = 0;  // tenths of a millimetre, portrait
};

std::vector<std::string> printerNames();
std::string defaultPrinter();
// The papers of a printer, the usual one first; empty for an unknown printer
// or a queue whose description cannot be read.
std::vector<PaperSize> printerPapers(const std::string& printer);

}  // namespace pl
