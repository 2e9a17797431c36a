// The output panel's printer and page: the default printer it starts from,
// the Print Setup and Print commands that change them, and the printable
// rectangle they leave inside the margins.
#include <algorithm>
#include <cstring>

#include "panel/output_panel.h"
#include "panel/page_recording.h"
#include "platform/dialogs/printers.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/window/message_box.h"
#include "platform/print/print_document.h"

namespace panelos {
namespace {

const char* const kLargePageNotice =
    "Higher resolution output might run out of memory.\nWould you still continue to use this "
    "resolution?";

// Copies at most size - 1 bytes and always ends the field with a zero: "Letter" in a field of 4
// becomes "Let". size must be at least 1, since size - 1 would wrap round at 0.
void copyField(char* field, std::size_t size, const std::string& text) {
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

}  // namespace

// The panel owns the printer that takePrinter opened. Copying the panel is deleted, so no second
// panel closes the same one.
COutputPanelDlg::~COutputPanelDlg() { pl::print::closePrinter(printer_); }

void COutputPanelDlg::openDefaultPrinter() {
  const std::string name = pl::defaultPrinter();
  // Without a default printer printer_ stays null and the panel still opens; printing then reports
  // that no printer is chosen.
  if (name.empty()) return;
  takePrinter(name, "", pl::Orientation::landscape);
}

// Replaces the printer and its page settings together. The old printer is closed before name is
// used, so name must not refer to storage inside it; the callers here pass strings of their own.
void COutputPanelDlg::takePrinter(const std::string& name, const std::string& paper,
                                  pl::Orientation orientation) {
  pl::print::closePrinter(printer_);
  printer_ = pl::print::openPrinter(name);
  // Cleared before the null test, so that a printer that fails to open is not left with the
  // settings of the one before it.
  deviceMode_.reset();
  if (printer_ == nullptr) return;
  pl::print::DeviceMode mode = pl::print::defaultDeviceMode(*printer_);
  // An empty paper name keeps the printer's default paper.
  if (!paper.empty()) copyField(mode.paperName, sizeof mode.paperName, paper);
  mode.orientation = static_cast<std::int32_t>(orientation);
  deviceMode_ = mode;
}

pl::Hdc COutputPanelDlg::createPageDc() const {
  if (printer_ == nullptr) return 0;
  return pl::print::createPrinterDc(printer_->name, deviceMode_ ? &*deviceMode_ : nullptr);
}

void COutputPanelDlg::computePageRect() {
  // Emptied first, so when no device context can be had the page reads as empty instead of keeping
  // the last printer's measures.
  pageRect_ = {};
  pageGeometry_ = {};
  const pl::Hdc dc = createPageDc();
  if (dc == 0) return;
  const PageMetrics page{pl::getDeviceCaps(dc, pl::DeviceCap::HorzRes),
                         pl::getDeviceCaps(dc, pl::DeviceCap::VertRes),
                         pl::getDeviceCaps(dc, pl::DeviceCap::HorzSize),
                         pl::getDeviceCaps(dc, pl::DeviceCap::VertSize)};
  pageRect_ = pageRectFromMargins(page, margins_);
  pageGeometry_.width = page.horzRes;
  pageGeometry_.height = page.vertRes;
  pageGeometry_.physicalWidth = pl::getDeviceCaps(dc, pl::DeviceCap::PhysicalWidth);
  pageGeometry_.physicalHeight = pl::getDeviceCaps(dc, pl::DeviceCap::PhysicalHeight);
  pageGeometry_.offsetX = pl::getDeviceCaps(dc, pl::DeviceCap::PhysicalOffsetX);
  pageGeometry_.offsetY = pl::getDeviceCaps(dc, pl::DeviceCap::PhysicalOffsetY);
  // The context served for measuring alone; printPages creates another for the job.
  pl::deleteDc(dc);
}

// Fills the dialog from the present printer, paper, orientation and margins, so that OK without a
// change chooses the same page again.
void COutputPanelDlg::printSetup(pl::Window d) {
  pl::PrintDialogInfo setup;
  setup.owner = d;
  setup.flags = pl::pd::margins;
  setup.margins = margins_;
  if (printer_ != nullptr) setup.printer = printer_->name;
  if (deviceMode_) {
    setup.paper = deviceMode_->paperName;
    setup.orientation = deviceMode_->orientation == pl::print::orientation::Landscape
                            ? pl::Orientation::landscape
                            : pl::Orientation::portrait;
  }
  // Cancelled: the printer, the page and the message stay as they are.
  if (!pl::printSetupDialog(setup)) return;
  // The order matters: computePageRect needs both the new printer and the new margins, and the
  // message needs the rectangle it computes.
  takePrinter(setup.printer, setup.paper, setup.orientation);
  margins_ = setup.margins;
  computePageRect();
  showMessage(d, pageMessage(printQuality_, pageRect_.width(), pageRect_.height()));
}

void COutputPanelDlg::print(pl::Window d) {
  pl::PrintDialogInfo job;
  job.owner = d;
  job.flags = pl::pd::pageNums | pl::pd::noSelection;
  job.minPage = 0;
  job.maxPage = 1;
  job.fromPage = job.toPage = 1;
  if (printer_ != nullptr) job.printer = printer_->name;
  if (deviceMode_) {
    job.paper = deviceMode_->paperName;
    job.orientation = deviceMode_->orientation == pl::print::orientation::Landscape
                          ? pl::Orientation::landscape
                          : pl::Orientation::portrait;
  }
  if (!pl::printDialog(job)) return;
  // The choice stays with the panel for later commands, even when the job below fails or is given
  // up. The margins are not touched here.
  takePrinter(job.printer, job.paper, job.orientation);
  // A range that starts at 0 prints from the first page: always a bounded,
  // non-empty run of pages.
  const PageRange pages = pageRange(job.fromPage, job.toPage);
  computePageRect();
  // The view's proportions are fitted into the page rectangle, so the size can be smaller than the
  // page in one direction. An empty rectangle gives 0 x 0, which render refuses.
  vz::IntPair size = renderer_.fitSize(false, pageRect_.width(), pageRect_.height());
  showMessage(d, pageMessage(printQuality_, size.x, size.y));
  // The notice is judged by the page rectangle, not by the fitted size, and the box opens only
  // when that test holds. Any answer other than Yes counts as declining.
  if (needsLargePageNotice(pageRect_.width(), pageRect_.height()) &&
      pl::messageBox(d, kLargePageNotice, "Courtesy notice",
                     pl::mb::yesNo | pl::mb::iconExclamation) != pl::id::yes) {
    const vz::IntPair smaller = declinedSize(printQuality_);
    // The smaller size is fitted again, because declinedSize knows the quality but not the
    // proportions of the view.
    size = renderer_.fitSize(false, smaller.x, smaller.y);
    showMessage(d, pageMessage(printQuality_, size.x, size.y));
  }
  printPages(d, pages, size, (job.flags & pl::pd::printToFile) != 0);
}

// The page number is not used, since the picture is the same on each page. It needs a rendered
// picture and returns false once the renderer has released it.
bool COutputPanelDlg::printPage(int, pl::Hdc dc) {
  return renderer_.draw(dc, pageRect_.left, pageRect_.top, pageRect_.right, pageRect_.bottom);
}

void COutputPanelDlg::reportPrintFailure(pl::Window d, const std::string& reason) {
  const std::string text = "Vuzo3D printing could not be printed: " + reason;
  // The earlier message, usually the size of the output, stays above the reason. message_ then
  // holds both parts.
  showMessage(d, message_ + "\n" + text);
  pl::messageBox(d, text, "Print", pl::mb::ok | pl::mb::iconStop);
}

// Takes one job from start to end. Each way out after the context is created deletes it, and a job
// that has started is closed by either abortDoc or endDoc, not both.
void COutputPanelDlg::printPages(pl::Window d, const PageRange& pages, vz::IntPair size,
                                 bool toFile) {
  if (printer_ == nullptr) return reportPrintFailure(d, "no printer is chosen.");
  const pl::Hdc dc = createPageDc();
  if (dc == 0)
    return reportPrintFailure(d, "the printer \"" + printer_->name + "\" gives no page.");
  // The job starts first, so that a file name that is not given costs no
  // rendering.
  const int job = pl::print::startDoc(dc, {"Vuzo3D printing", "", toFile, d});
  // The user gave up the job, so it ends without an error message.
  if (job == pl::print::sp::userAbort) {
    pl::deleteDc(dc);
    return;
  }
  if (job <= 0) {
    // The reason is taken before the clean-up call, so that it describes the failed start.
    const std::string reason = pl::print::printError();
    pl::deleteDc(dc);
    return reportPrintFailure(d, reason);
  }
  if (!renderer_.render(size.x, size.y, pl::dialogItem(d, kOutputPanelProgress), &logo_)) {
    // The job is already open at this point, so it has to be aborted before the context goes.
    pl::print::abortDoc(dc);
    pl::deleteDc(dc);
    showMessage(d, renderer_.failure());
    return;
  }
  // Every page of the range shows the same picture: it is drawn once, on a
  // recording of the page, and the rendered picture let go before the
  // pages are written.
  const auto recorded = recordPage(dc, [&](pl::Hdc page) { return printPage(pages.first, page); });
  renderer_.release();
  // Without a recording the loop is skipped and no page is started; the job is then aborted below.
  bool printed = recorded != nullptr;
  for (int page = pages.first; page <= pages.last && printed; ++page) {
    printed = pl::print::startPage(dc) > 0;
    if (!printed) break;
    printed = playPage(dc, *recorded);
    // endPage stands left of the && so that a started page is ended even when playing the
    // recording failed. printed keeps that failure, and the loop stops.
    printed = pl::print::endPage(dc) > 0 && printed;
  }
  std::string reason;
  if (!printed) {
    reason =
        pl::print::printError().empty() ? "a page could not be drawn." : pl::print::printError();
    pl::print::abortDoc(dc);
  } else if (pl::print::endDoc(dc) <= 0) {
    printed = false;
    reason = pl::print::printError();
  }
  pl::deleteDc(dc);
  // Comes after the context is deleted, so the printer is not held while the message box waits for
  // an answer.
  if (!printed) reportPrintFailure(d, reason);
}

}  // namespace panelos
