#pragma once
// The output panel (dialog 201, "Vuzo 3D output control panel"): Print
// Setup, Print Preview, Print and Save JPG of the viewer's current view,
// each rendered anew off screen; a text field tells the memory the output
// needs or what went wrong, and a progress bar follows the rendering and
// the writing.
#include <optional>
#include <string>

#include "panel/offscreen_renderer.h"
#include "panel/page_layout.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/gdi/caps.h"
#include "platform/print/printer_dc.h"
#include "platform/window/types.h"

namespace vz {
class CDataModelBase;
}

namespace panelos {

// The panel's result when it was closed by its close box.
inline constexpr int kOutputPanelClosed = 201;
// The panel's progress bar, which the renderer and the writers step.
inline constexpr int kOutputPanelProgress = 2004;
// The picture size in megapixels used when "print_quality" is missing:
// the A4 page at 300 dots per inch that the opening message names.
inline constexpr int kDefaultPrintQuality = 9;

class COutputPanelDlg {
 public:
  explicit COutputPanelDlg(vz::CDataModelBase& dataModel)
      : dataModel_(dataModel), renderer_(dataModel) {
    openDefaultPrinter();
  }
  ~COutputPanelDlg();
  COutputPanelDlg(const COutputPanelDlg&) = delete;
  COutputPanelDlg& operator=(const COutputPanelDlg&) = delete;

  // Runs the panel modally: 1 (Close) or kOutputPanelClosed.
  int run();
  const std::string& message() const { return message_; }
  // Draws the rendered picture into the page rectangle of a page.
  bool printPage(int page, pl::Hdc dc);

  // The dialog window while the panel runs.
  pl::Window window() const { return window_; }
  // The page of the last computePageRect: the printable rectangle inside
  // the margins, and the printer's sheet with its printable offsets.
  const PageRect& pageRect() const { return pageRect_; }
  const pl::DeviceGeometry& pageGeometry() const { return pageGeometry_; }
  // A device context of the chosen printer and page; 0 without a printer
  // or when the printer gives none. The caller deletes it.
  pl::Hdc createPageDc() const;
  // The printable area inside the margins, in the printer's pixels; empty
  // when the printer gives no device context.
  void computePageRect();
  void printSetup(pl::Window d);
  void print(pl::Window d);

  pl::LResult procedure(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp);

 private:
  void open(pl::Window d);
  void showMessage(pl::Window d, const std::string& text);
  void saveJpg(pl::Window d);
  // The printer state: the default printer in landscape at the start, the
  // printer and page chosen since then afterwards.
  void openDefaultPrinter();
  void takePrinter(const std::string& name, const std::string& paper, pl::Orientation orientation);
  void printPreview(pl::Window d);
  // The print job "Vuzo3D printing": the view rendered at size and drawn
  // once (printPage) on a recording of the page, which is played onto each
  // page of the range: the picture centred in the page rectangle. What
  // stops it is said in the text field and a message box.
  void printPages(pl::Window d, const PageRange& pages, vz::IntPair size, bool toFile);
  void reportPrintFailure(pl::Window d, const std::string& reason);

  vz::CDataModelBase& dataModel_;
  COffscreenRenderer renderer_;
  CLogoPicture logo_;
  int printQuality_ = kDefaultPrintQuality;
  std::string message_;
  pl::print::Printer* printer_ = nullptr;
  std::optional<pl::print::DeviceMode> deviceMode_;
  PageMargins margins_;
  PageRect pageRect_;
  pl::DeviceGeometry pageGeometry_;
  pl::Window window_ = pl::kNoWindow;
};

}  // namespace panelos
