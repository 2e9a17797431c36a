#include "printlib/printer_papers.h"

#include <strings.h>

namespace yvdll {
namespace {
constexpr const char* kFilePrinters[] = {"PostScript file", "PDF file"};
constexpr const char* kFilePrinterPapers[] = {"Letter", "Legal", "Tabloid", "A2", "A3", "A4", "A5", "A6"};
}  // namespace

std::vector<std::string> printerPaperNames(std::string_view printerName) {
  for (const char* printer : kFilePrinters) {
    const std::string name(printerName);
    if (::strcasecmp(name.c_str(), printer) == 0) return {std::begin(kFilePrinterPapers), std::end(kFilePrinterPapers)};
  }
  return {};
}
}  // namespace yvdll
