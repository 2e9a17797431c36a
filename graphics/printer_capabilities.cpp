#include "graphics/printer_capabilities.h"

#include "platform/print/printer_dc.h"

// The modes begin with one side; any more is two-sided printing.
bool printer_offers_duplex(std::string_view printer) {
  return !printer.empty() && pl::print::duplexModes(printer).size() > 1;
}
