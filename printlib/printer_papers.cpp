/*
 * Chooses between a built-in paper list and the print service by comparing the printer name
 * without regard to case, so "pdf FILE" gets the fixed list; names that match neither go on
 * unchanged.
 */
#include "printlib/printer_papers.h"

#include <strings.h>

#include "platform/print/print_queues.h"

namespace yvdll {
namespace {
constexpr const char* kFilePrinters[] = {"PostScript file", "PDF file"};
constexpr const char* kFilePrinterPapers[] = {"Letter", "Legal", "Tabloid", "A2",
                                              "A3",     "A4",    "A5",      "A6"};
}  // namespace

std::vector<std::string> printerPaperNames(std::string_view printerName) {
  const std::string name(printerName);
  for (const char* printer : kFilePrinters) {
    if (::strcasecmp(name.c_str(), printer) == 0)
      return {std::begin(kFilePrinterPapers), std::end(kFilePrinterPapers)};
  }
  return pl::print::paperNames(name);
}
}  // namespace yvdll
