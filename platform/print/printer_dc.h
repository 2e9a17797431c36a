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
#include <vector>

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
  std::int32_t copies = 1;       // 1 to the printer's maxCopies
  std::int32_t duplex = 1;       // see duplex::; a mode the printer does not offer: one-sided
};
namespace orientation {
inline constexpr std::int32_t Portrait = 1, Landscape = 2;
}
// Printing on both sides: Horizontal turns the sheet about its long edge,
// Vertical about its short edge.
namespace duplex {
inline constexpr std::int32_t Simplex = 1, Vertical = 2, Horizontal = 3;
}
inline constexpr std::int32_t kMaxCopies = 9999;

// An open printer (the printer handle). Null for a name that is no printer.
struct Printer {
  std::string name;
};
Printer* openPrinter(std::string_view name);
void closePrinter(Printer* printer);
// The printer's current settings: its name, portrait, its default paper.
DeviceMode defaultDeviceMode(const Printer& printer);

// The duplex modes the printer offers, Simplex first: a queue's description
// offers the others by its *Duplex choices (DuplexNoTumble: Horizontal,
// DuplexTumble: Vertical); the file printers print one side.
std::vector<std::int32_t> duplexModes(std::string_view printer);
std::vector<std::int32_t> duplexModesOfDescription(std::string_view description);
// The most copies the printer makes of a document: a queue's description
// may say (*cupsMaxCopies), else kMaxCopies; the file printers write one.
std::int32_t maxCopies(std::string_view printer);
std::int32_t maxCopiesOfDescription(std::string_view description);
// The *PageSize keyword of a paper named by its keyword or its translation
// text (in any case); the *DefaultPageSize for an empty name. A name that no
// entry has comes back as given; empty when there is nothing to give.
std::string paperKeywordOfDescription(std::string_view description, std::string_view paper);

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
// The settings a printer context prints with: the ones it was made or last
// reset with, as the printer can honour them (its paper's keyword, or its
// default paper for one it has not; 1 to maxCopies copies; a duplex mode it
// offers, else Simplex; the printer's name). False for any other
// context.
bool printerDcMode(Hdc dc, DeviceMode& out);
// Gives an open printer context new settings (null: the defaults) between
// pages: the pages started from now on have their paper, orientation and
// duplex mode, and the metrics are theirs. The context itself on success; 0
// for a context that is no printer's or has a page open, or settings the
// printer has no page for.
Hdc resetPrinterDc(Hdc dc, const DeviceMode* mode);
// "PostScript file" and "PDF file" (in any case).
bool isFilePrinter(std::string_view name);
bool isPdfPrinter(std::string_view name);

}  // namespace pl::print
