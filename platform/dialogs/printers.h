// The printers the print dialogs offer, with their paper names. Until the
// print module exists there is one printer, "PostScript file", which writes
// PostScript pages to a file.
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
// The papers of a printer, the usual one first; empty for an unknown printer.
std::vector<PaperSize> printerPapers(const std::string& printer);

}  // namespace pl
