#pragma once
// Printers opened by name, their job settings (the device mode) and their
// device contexts' page metrics: the sheet, the printable area on it and
// the resolution. The printers are the two file printers "PostScript file"
// and "PDF file" (the whole sheet printable, 600 dots per inch) and the
// queues of the print service, whose printer description gives the paper
// sizes (*PaperDimension), printable areas (*ImageableArea), the default
// paper and the resolution.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"

namespace pl::print {

// A job's settings, passed by pointer through the program like the other
// printer records. Texts are terminated within their fields.
struct DeviceMode {
  char deviceName[64] = "";
  std::int32_t orientation = 1;  // 1 portrait, 2 landscape
  char paperName[64] = "";       // a paper's name or keyword; empty: the printer's default
  std::int32_t resolution = 0;   // dots per inch; 0: the printer's
};
namespace orientation {
inline constexpr std::int32_t Portrait = 1, Landscape = 2;
}

// An open printer (the printer handle). Null for a name that is no printer.
struct Printer {
  std::string name;
};
Printer* openPrinter(std::string_view name);
void closePrinter(Printer* printer);
// The printer's current settings: its name, portrait, its default paper.
DeviceMode defaultDeviceMode(const Printer& printer);

// The page a printer context has for the settings (null: the defaults).
// False for a name that is no printer or whose description gives no size
// for the paper.
bool printerGeometry(std::string_view printer, const DeviceMode* mode, DeviceGeometry& out);
// The page from the text of a printer description.
bool descriptionGeometry(std::string_view description, const DeviceMode* mode, DeviceGeometry& out);

// A printer device context: it reports the page's metrics through the device
// caps. It keeps no pixels: its drawing calls are kept, and a print job
// writes them into its page (see print_document.h). 0 for a name that is no
// printer.
Hdc createPrinterDc(std::string_view printer, const DeviceMode* mode);
// The printer a context was made for; empty for any other context.
std::string printerOfDc(Hdc dc);
// "PostScript file" and "PDF file" (in any case).
bool isFilePrinter(std::string_view name);
bool isPdfPrinter(std::string_view name);

}  // namespace pl::print
