/*
 * Translates the print job's plain choices and handle numbers into calls of the platform's
 * printing, dialog and window functions. A choice becomes a device mode for creating or resetting
 * a context, and that context then takes the document and page calls. Metafile contexts share the
 * same interface: the calls here ask isMetafileDc first where the two kinds differ. The progress
 * dialog reports Cancel through a flag of the caller's, which pumpMessages watches while it
 * handles the queue.
 */
#include "graphics/printer_device.h"

#include "graphics/printer_metafile.h"

#include <algorithm>
#include <vector>

#include "gui/window_table.h"
#include "platform/controls/button.h"
#include "platform/controls/controls.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/dialogs/printers.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"
#include "platform/print/print_document.h"
#include "platform/print/printer_dc.h"
#include "platform/window/window.h"

namespace yv::printer {

namespace {

// The handle is looked up at each call, so nothing here holds on to a window that has been
// replaced.
pl::Window mainWindow() { return pl::Window{gxWindowHandle(kMainWindowIndex)}; }

// Text too long for the field is cut to leave room for the terminator: a field of 4 takes "abc"
// from "abcdef". The size must be at least 1, since size - 1 is unsigned and would wrap at 0.
void copyText(char* field, std::size_t size, const std::string& text) {
  const std::size_t n = std::min(text.size(), size - 1);
  std::copy_n(text.begin(), n, field);
  field[n] = '\0';
}

// An orientation other than 2 counts as portrait, while the duplex number is passed on unchanged.
pl::print::DeviceMode modeOf(const Choice& choice) {
  pl::print::DeviceMode mode;
  copyText(mode.deviceName, sizeof mode.deviceName, choice.printer);
  copyText(mode.paperName, sizeof mode.paperName, choice.paper);
  mode.orientation = choice.orientation == 2 ? pl::print::orientation::Landscape
                                             : pl::print::orientation::Portrait;
  mode.duplex = choice.duplex;
  return mode;
}

// Controls of the "Printing ..." dialog.
constexpr int kPrinterName = 103, kPort = 105, kProgress = 109, kCancel = 2;

pl::DialogTemplate progressTemplate(const std::string& printer, const std::string& port) {
  using pl::controlClass::button;
  using pl::controlClass::edit;
  using pl::controlClass::label;
  pl::DialogTemplate t;
  t.title = "Printing ...";
  t.width = 190;
  t.height = 96;
  t.items = {
      {label, "Printing to:", 101, pl::ss::right, 0, 6, 8, 60, 8},
      {label, printer.empty() ? "Printer" : printer, kPrinterName, 0, 0, 70, 8, 114, 8},
      {label, "On:", 104, pl::ss::right, 0, 6, 20, 60, 8},
      {label, port.empty() ? "LPT1" : port, kPort, 0, 0, 70, 20, 114, 8},
      {label, "Graphics sent to printer driver:", 102, pl::ss::right, 0, 6, 34, 110, 8},
      {edit, "", 106, pl::ws::border | pl::es::readOnly, 0, 120, 32, 60, 12},
      {label, "0%", kProgress, pl::ss::centre, 0, 6, 52, 178, 8},
      {button, "Cancel", kCancel, pl::ws::tabStop | pl::bs::defPushButton, 0, 70, 70, 50, 14},
  };
  return t;
}

}  // namespace

// The choice is changed only after the dialog is accepted, so a cancelled dialog leaves it as it
// was. The duplex mode is not part of the exchange and keeps its value.
bool askPrinter(Choice& choice) {
  pl::PrintDialogInfo p;
  p.owner = mainWindow();
  p.flags = pl::pd::noSelection | pl::pd::noPageNums | (choice.toFile ? pl::pd::printToFile : 0);
  p.printer = choice.printer;
  p.paper = choice.paper;
  p.orientation = choice.orientation == 2 ? pl::Orientation::landscape : pl::Orientation::portrait;
  if (!pl::printDialog(p)) return false;
  choice.printer = p.printer;
  choice.paper = p.paper;
  choice.orientation = p.orientation == pl::Orientation::landscape ? 2 : 1;
  choice.toFile = (p.flags & pl::pd::printToFile) != 0;
  return true;
}

// The name must match exactly, including case and blanks.
bool printerKnown(const std::string& printer) {
  const std::vector<std::string> names = pl::printerNames();
  return std::find(names.begin(), names.end(), printer) != names.end();
}

std::vector<std::string> printerNames() { return pl::printerNames(); }

bool isFilePrinter(const std::string& printer) { return pl::print::isFilePrinter(printer); }

std::string postscriptCapturePrinter(const std::string& printer) {
  return isFilePrinter(printer) ? "PostScript file" : printer;
}

int deliveryTimeLimitMillis() { return pl::print::deliveryTimeLimitMillis(); }
void setDeliveryTimeLimitMillis(int millis) { pl::print::setDeliveryTimeLimitMillis(millis); }

std::uint32_t createDc(const Choice& choice) {
  const pl::print::DeviceMode mode = modeOf(choice);
  return pl::print::createPrinterDc(choice.printer, &mode);
}

bool resetDc(std::uint32_t dc, const Choice& choice) {
  if (dc == 0) return false;
  const pl::print::DeviceMode mode = modeOf(choice);
  return pl::print::resetPrinterDc(dc, &mode) != 0;
}

void deleteDc(std::uint32_t dc) {
  // A metafile context also has an entry in the list of open files; dropping it there removes
  // both, so that a later context with the same number is not taken for a metafile.
  if (isMetafileDc(dc)) {
    dropMetafileDc(dc);
    return;
  }
  if (dc != 0) pl::deleteDc(dc);
}

bool metrics(std::uint32_t dc, Metrics& m) {
  // On failure the caller's metrics are left untouched, so the result has to be tested before they
  // are used.
  if (dc == 0 || !pl::isDc(dc)) return false;
  using pl::DeviceCap;
  const auto cap = [dc](DeviceCap c) { return pl::getDeviceCaps(dc, c); };
  m.width = cap(DeviceCap::HorzRes);
  m.height = cap(DeviceCap::VertRes);
  m.dpiX = cap(DeviceCap::LogPixelsX);
  m.dpiY = cap(DeviceCap::LogPixelsY);
  m.physicalWidth = cap(DeviceCap::PhysicalWidth);
  m.physicalHeight = cap(DeviceCap::PhysicalHeight);
  m.offsetX = cap(DeviceCap::PhysicalOffsetX);
  m.offsetY = cap(DeviceCap::PhysicalOffsetY);
  m.technology = cap(DeviceCap::Technology);
  return true;
}

// A metafile context is its own page: its document calls have nothing to do.
int startDoc(std::uint32_t dc, const std::string& title, const std::string& output, bool toFile) {
  if (isMetafileDc(dc)) return 1;
  return pl::print::startDoc(dc, {title, output, toFile, mainWindow()});
}
int startPage(std::uint32_t dc) { return isMetafileDc(dc) ? 1 : pl::print::startPage(dc); }
int endPage(std::uint32_t dc) { return isMetafileDc(dc) ? 1 : pl::print::endPage(dc); }
int endDoc(std::uint32_t dc) { return isMetafileDc(dc) ? 1 : pl::print::endDoc(dc); }
void abortDoc(std::uint32_t dc) {
  // Outside a document this does nothing, so an error path may call it without knowing how far the
  // job got.
  if (pl::print::inDocument(dc)) pl::print::abortDoc(dc);
}
bool inDocument(std::uint32_t dc) { return pl::print::inDocument(dc); }
std::string lastError() { return pl::print::printError(); }

bool stretchImage(std::uint32_t dc, int x, int y, int w, int h, int imageWidth, int imageHeight,
                  const unsigned char* bgr) {
  if (bgr == nullptr || imageWidth <= 0 || imageHeight == 0) return false;
  pl::DibInfo info;
  info.width = imageWidth;
  info.height = imageHeight;
  // A negative height passes the check above and its magnitude gives the number of rows: -10
  // counts as 10. The caller's buffer must hold that many full strides, padding included.
  const std::size_t bytes =
      pl::dibStride(imageWidth, 24) * static_cast<std::size_t>(std::abs(imageHeight));
  return pl::print::stretchDibBits(dc, x, y, w, h, info, {bgr, bytes});
}

// The handler keeps the pointer itself, not the flag's value, so the flag must outlive the dialog.
// A null pointer is allowed and leaves Cancel without effect.
std::uint32_t openProgress(const std::string& printer, const std::string& port, int* aborted) {
  const pl::Window d = pl::createDialog(
      progressTemplate(printer, port), mainWindow(),
      [aborted](pl::Window dialog, std::uint32_t m, pl::WParam, pl::LParam) -> pl::LResult {
        if (m == pl::ctl::initDialog) {
          pl::focusDialogItem(dialog, pl::dialogItem(dialog, kCancel));
          return 0;
        }
        if (m == pl::msg::command) {
          // The command just raises the flag and leaves the dialog open; whoever draws the page
          // has to notice the flag and call closeProgress.
          if (aborted != nullptr) *aborted = 1;
          return 1;
        }
        return 0;
      });
  if (d == pl::kNoWindow) return 0;
  pl::showWindow(d, pl::sw::show);
  pl::updateWindow(d);
  return static_cast<std::uint32_t>(d);
}

void showProgress(std::uint32_t dialog, const std::string& text) {
  if (dialog == 0) return;
  pl::setDialogItemText(pl::Window{dialog}, kProgress, text);
  // The new text is painted at once, because the drawing of a page may not return to a message
  // loop for some time.
  pl::updateWindow(pl::Window{dialog});
}

std::string progressText(std::uint32_t dialog) {
  return dialog == 0 ? "" : pl::dialogItemText(pl::Window{dialog}, kProgress);
}

void closeProgress(std::uint32_t dialog) {
  if (dialog != 0) pl::destroyWindow(pl::Window{dialog});
}

void pumpMessages(std::uint32_t dialog, const int* aborted) {
  pl::Message m;
  // The flag is tested before the peek, which removes what it finds. Once Cancel has set it, no
  // further message is taken from the queue and the rest wait for the next loop.
  while ((aborted == nullptr || *aborted == 0) &&
         pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove)) {
    // The dialog sees each message first, so that its keyboard handling works although it is
    // modeless; a message it has used must not be dispatched a second time.
    if (dialog != 0 && pl::isDialogMessage(pl::Window{dialog}, m)) continue;
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
}

void enableMainWindow(bool enable) { pl::enableWindow(mainWindow(), enable); }

namespace {
struct Preview_Printer {
  pl::print::Printer* printer = nullptr;
  pl::print::DeviceMode mode;
};
// One printer and one mode are shared by all previews, so a new choice replaces what the previous
// one returned.
Preview_Printer& previewed() {
  static Preview_Printer p;
  return p;
}
}  // namespace

// The open printer is reused while the name stays the same and closed when another name is asked
// for, which makes the earlier pointer invalid. The handle belongs to this code, and a caller must
// not close it. After a failed open the pointer stays null and the next call tries again.
void* previewPrinter(const Choice& choice) {
  Preview_Printer& p = previewed();
  if (p.printer != nullptr && p.printer->name != choice.printer) {
    pl::print::closePrinter(p.printer);
    p.printer = nullptr;
  }
  if (p.printer == nullptr) p.printer = pl::print::openPrinter(choice.printer);
  return p.printer;
}

// The address returned is the same at each call; the settings behind it are overwritten, so two
// choices cannot be held side by side.
void* previewDeviceMode(const Choice& choice) {
  previewed().mode = modeOf(choice);
  return &previewed().mode;
}

void selectWhitePen(std::uint32_t dc) {
  if (dc == 0) return;
  // A stock pen is not owned by the caller and needs no deletion. The pen selected before is not
  // handed back.
  pl::selectObject(dc, pl::getStockObject(pl::StockObject::WhitePen));
}

}  // namespace yv::printer
