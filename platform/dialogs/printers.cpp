// The file printers and the print service's queues, with their papers.
#include "platform/dialogs/printers.h"

#include <algorithm>
#include <cstring>

#include "platform/print/print_queues.h"
#include "platform/print/printer_dc.h"
#include "platform/print/service_queues.h"

namespace pl {

namespace {
constexpr const char* kFilePrinters[] = {"PostScript file", "PDF file"};

// A sheet in tenths of a millimetre from a printer context's page.
PaperSize paperOf(const std::string& name, const DeviceGeometry& g) {
  // Multiplying by 254 (tenths of a millimetre in an inch) before dividing keeps the precision,
  // and the long long factor keeps the product from overflowing int. Adding ppi / 2 rounds to
  // nearest: 2550 pixels at 300 ppi give (647700 + 150) / 300 = 2159. A resolution of 0 or less
  // gives 0 instead of a division by zero.
  const auto tenths = [](int pixels, int ppi) {
    return ppi > 0 ? static_cast<int>((pixels * 254LL + ppi / 2) / ppi) : 0;
  };
  return {name, tenths(g.physicalWidth, g.pixelsPerInchX),
          tenths(g.physicalHeight, g.pixelsPerInchY)};
}

// The papers of a queue's description, its default one first.
std::vector<PaperSize> queuePapers(const std::string& queue) {
  const std::string description = print::queueDescription(queue);
  const std::string usual = print::defaultPaperOfDescription(description);
  std::vector<PaperSize> papers;
  for (const std::string& name : print::paperNamesOfDescription(description)) {
    print::DeviceMode mode;
    std::strncpy(mode.paperName, name.c_str(), sizeof mode.paperName - 1);
    DeviceGeometry g;
    // A paper whose geometry cannot be worked out is left off the list.
    if (print::descriptionGeometry(description, &mode, g)) papers.push_back(paperOf(name, g));
  }
  // Callers take the first paper as the usual one. The stable form keeps the others in the
  // description's order, and nothing moves when no name matches.
  std::stable_partition(papers.begin(), papers.end(),
                        [&](const PaperSize& p) { return p.name == usual; });
  return papers;
}

}  // namespace

std::vector<std::string> printerNames() {
  std::vector<std::string> names(std::begin(kFilePrinters), std::end(kFilePrinters));
  for (std::string& queue : print::serviceQueues().names) names.push_back(std::move(queue));
  return names;
}

std::string defaultPrinter() {
  std::string queue = print::serviceQueues().defaultName;
  // The fallback is the first entry of kFilePrinters, so reordering that array changes the default
  // printer.
  return queue.empty() ? kFilePrinters[0] : queue;
}

std::vector<PaperSize> printerPapers(const std::string& printer) {
  if (print::isFilePrinter(printer))
    return {{"A4", 2100, 2970}, {"A3", 2970, 4200},     {"A2", 4200, 5940},   {"A5", 1480, 2100},
            {"A6", 1050, 1480}, {"Letter", 2159, 2794}, {"Legal", 2159, 3556}};
  return queuePapers(printer);
}

}  // namespace pl
