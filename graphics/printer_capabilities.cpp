#include "graphics/printer_capabilities.h"

#include "platform/print/print_queues.h"
#include "platform/print/printer_dc.h"

bool printer_offers_duplex(std::string_view printer) {
  if (printer.empty() || pl::print::isFilePrinter(printer)) return false;
  return pl::print::queueOffersDuplex(printer);
}
