#pragma once
// The output panel's print preview: a frame window of its own, titled
// "Vuzo3D print preview", with a toolbar (Print Setup, Print, Close) in a
// rebar over a child window that shows the page: the sheet in its
// proportions and on it the page the frame's printPage draws, recorded on
// the printer's page and played scaled onto the sheet. The picture is
// rendered once, at the size of the viewer's window and without the logo;
// Print Setup records the page anew for the page set-up now chosen, with
// the same picture; Print prints through the panel (a picture at the
// page's size).
#include <memory>
#include <string>

#include "panel/offscreen_renderer.h"
#include "platform/controls/image_list.h"
#include "platform/gdi/types.h"
#include "platform/print/page_recording.h"
#include "platform/window/types.h"

namespace vz {
class CDataModelBase;
}

namespace panelos {

class COutputPanelDlg;

inline constexpr const char* kPreviewTitle = "Vuzo3D print preview";
// The toolbar's commands.
inline constexpr int kPreviewPrintSetup = 2020, kPreviewPrint = 2021, kPreviewClose = 2024;
// The child window that shows the page.
inline constexpr int kPreviewPageId = 100;

class CPanelPreviewFrame {
 public:
  CPanelPreviewFrame(COutputPanelDlg& panel, vz::CDataModelBase& dataModel)
      : panel_(panel), renderer_(dataModel) {}
  ~CPanelPreviewFrame();
  CPanelPreviewFrame(const CPanelPreviewFrame&) = delete;
  CPanelPreviewFrame& operator=(const CPanelPreviewFrame&) = delete;

  // Renders the view at its window's size; false with the reason in
  // failure().
  bool render(pl::Window progressBar);
  // Makes the frame, owned by owner; false when it cannot be made.
  bool create(pl::Window owner);
  // Shows the frame and runs its messages until it is destroyed.
  void run();

  // The page as the printer prints it: the rendered picture drawn into the
  // panel's page rectangle, in the printer's pixels. False when there is no
  // picture or the rectangle is empty.
  bool printPage(int page, pl::Hdc dc);

  // Where the sheet lies in a client area of the preview.
  pl::Rect sheetRect(const pl::Rect& client) const;
  // The page shown: recorded when the preview was set up; null when the
  // printer gives no page or nothing could be drawn on it.
  const pl::print::PageRecording* page() const { return page_.get(); }
  const std::string& failure() const { return renderer_.failure(); }
  pl::Window window() const { return frame_; }
  pl::Window previewWindow() const { return preview_; }

  pl::LResult frameProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp);
  void paintPreview(pl::Window w);

 private:
  void makeBars();
  void setUpPreview();
  void layOut();

  COutputPanelDlg& panel_;
  COffscreenRenderer renderer_;
  pl::Window frame_ = pl::kNoWindow;
  pl::Window rebar_ = pl::kNoWindow;
  pl::Window toolbar_ = pl::kNoWindow;
  pl::Window preview_ = pl::kNoWindow;
  pl::ImageList images_ = 0;
  std::shared_ptr<const pl::print::PageRecording> page_;
};

}  // namespace panelos
