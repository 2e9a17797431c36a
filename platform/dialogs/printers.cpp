// The PostScript-file printer and its papers.
#include "platform/dialogs/printers.h"

namespace pl {

namespace {
constexpr char kPostScriptFile[] = "PostScript file";
}

std::vector<std::string> printerNames() { return {kPostScriptFile}; }

std::string defaultPrinter() { return kPostScriptFile; }

std::vector<PaperSize> printerPapers(const std::string& printer) {
  if (printer != kPostScriptFile) return {};
  return {{"A4", 2100, 2970}, {"A3", 2970, 4200},     {"A2", 4200, 5940},   {"A5", 1480, 2100},
          {"A6", 1050, 1480}, {"Letter", 2159, 2794}, {"Legal", 2159, 3556}};
}

}  // namespace pl
