/*
 * Runs the output panel as a modal dialog and turns its buttons into print, preview and save
 * commands. The opening message sets up the progress bar, the print quality and the logo, which
 * the later commands use. Saving goes straight to the renderer, while previewing hands this panel
 * to a frame that runs its own window. Outcomes are told through showMessage, which keeps the text
 * in the panel as well as in the dialog.
 */
#include "panel/output_panel.h"

#include "panel/panel_dialogs.h"
#include "panel/picture_setup_dialog.h"
#include "panel/preview_frame.h"
#include "platform/controls/controls.h"
#include "platform/controls/progress_bar.h"
#include "platform/dialogs/dialog.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"
#include "printlib/dialog_parts.h"
#include "viewer/data_model.h"
#include "viewer/profile.h"

namespace panelos {
namespace {

using yvdll::buttonItem;
using yvdll::dialogItem;

enum : int {
  kClose = 1,
  kPrintSetup = 2000,
  kPrintPreview = 2001,
  kPrint = 2002,
  kSaveJpg = 2003,
  kProgress = kOutputPanelProgress,
  kMessage = 1016,
};

pl::DialogTemplate outputPanelTemplate() {
  pl::DialogTemplate t;
  t.title = "Vuzo 3D output control panel";
  t.width = 259;
  t.height = 71;
  t.items = {
      buttonItem("&Close", kClose, 202, 50, 50, true),
      buttonItem("Print &Setup", kPrintSetup, 7, 50, 55),
      buttonItem("Print Pre&view", kPrintPreview, 67, 50, 55),
      buttonItem("&Print", kPrint, 127, 50, 35),
      buttonItem("&Save JPG", kSaveJpg, 165, 50, 35),
      dialogItem(pl::controlClass::progressBar, "", kProgress, pl::ws::border, 7, 36, 245, 10),
      dialogItem(pl::controlClass::label, "", kMessage, 0, 7, 7, 245, 26),
  };
  return t;
}

}  // namespace

int COutputPanelDlg::run() {
  // Declared before the dialog starts, so the owner object lasts for the whole modal run.
  const ViewerOwner owner(dataModel_.window());
  return static_cast<int>(pl::dialogBox(outputPanelTemplate(), owner.window(),
                                        [this](pl::Window d, std::uint32_t m, pl::WParam wp,
                                               pl::LParam lp) { return procedure(d, m, wp, lp); }));
}

void COutputPanelDlg::showMessage(pl::Window d, const std::string& text) {
  // The copy is kept because reportPrintFailure adds its reason below the text shown last.
  message_ = text;
  pl::setDialogItemText(d, kMessage, text);
}

void COutputPanelDlg::open(pl::Window d) {
  window_ = d;
  pl::sendDialogItemMessage(d, kProgress, pl::pbm::setPos, 0, 0);
  // A missing key keeps the default, so that declining the large-page
  // notice still prints at the size the message names.
  printQuality_ = kDefaultPrintQuality;
  if (vz::CProfile* profile = dataModel_.getProfile()) {
    std::string text;
    // Read as text first: an empty text means there is no value, and getInt is then skipped so the
    // default set above stands.
    profile->getString("SYSTEM", "print_quality", text);
    if (!text.empty()) profile->getInt("SYSTEM", "print_quality", &printQuality_);
  }
  showMessage(d, openingMessage(printQuality_));
  std::string logoFile;
  if (vz::CProfile* profile = dataModel_.getProfile())
    profile->getResourcePath("SYSTEM", "logo_file", logoFile);
  // With no profile or no such key the name stays empty, and load goes on to the built-in bitmap.
  logo_.load(logoFile);
}

// Asks for file, size and quality, then renders and writes in one call. The file name starts from
// the profile's last one, or from defaultJpgFile when there is none.
void COutputPanelDlg::saveJpg(pl::Window d) {
  vz::CProfile* profile = dataModel_.getProfile();
  std::string file;
  if (profile != nullptr) profile->getString("SYSTEM", "default_jpg_file", file);
  if (file.empty()) file = defaultJpgFile();
  CPictureSetupDlg dialog;
  dialog.setFileName(file);
  pl::showWindow(d, pl::sw::hide);
  const ViewerOwner owner(dataModel_.window());
  const int result = dialog.run(owner.window());
  // Shown again before the result is looked at, so the panel returns after Cancel too, and its
  // progress bar is visible during the rendering.
  pl::showWindow(d, pl::sw::show);
  if (result != kOk) return;
  const vz::IntPair size = dialog.resolution();
  if (!renderer_.renderToFile(dialog.fileName(), size.x, size.y, dialog.quality(),
                              pl::dialogItem(d, kProgress), &logo_)) {
    showMessage(d, renderer_.failure());
    pl::messageBox(d, renderer_.failure(), "Save JPG", pl::mb::ok | pl::mb::iconStop);
    return;
  }
  // Reached after a successful write, so a cancelled or failed save leaves the remembered name as
  // it was.
  if (profile != nullptr) profile->setString("SYSTEM", "default_jpg_file", dialog.fileName());
}

void COutputPanelDlg::printPreview(pl::Window d) {
  CPanelPreviewFrame frame(*this, dataModel_);
  // The frame is given this panel, so the page rectangle is brought up to date with the present
  // printer and margins before the frame renders.
  computePageRect();
  // Rendering happens while the panel is still visible, because the bar it steps belongs to the
  // panel. On failure nothing has been hidden yet.
  if (!frame.render(pl::dialogItem(d, kProgress))) {
    showMessage(d, frame.failure());
    return;
  }
  pl::showWindow(d, pl::sw::hide);
  if (!frame.create(d)) {
    // The panel comes back rather than staying hidden with nothing shown.
    pl::showWindow(d, pl::sw::show);
    const std::string text = "The print preview could not be opened.";
    showMessage(d, text);
    pl::messageBox(d, text, "Print Preview", pl::mb::ok | pl::mb::iconStop);
    return;
  }
  frame.run();
  pl::showWindow(d, pl::sw::show);
}

// Returns 1 for a message it has dealt with and 0 for the rest. The commands run inside this call,
// so the dialog handles its next command after the present one has finished, apart from messages
// handled by nested dialogs.
pl::LResult COutputPanelDlg::procedure(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) {
  switch (m) {
    case pl::ctl::initDialog: open(d); return 1;
    // The close box gives a different result from the Close button, 201 instead of 1, so the
    // caller of run can tell them apart.
    case pl::msg::close: pl::endDialog(d, kOutputPanelClosed); return 1;
    case pl::msg::command:
      switch (pl::loWord(wp)) {
        case kClose: pl::endDialog(d, kClose); return 1;
        case kPrintSetup: printSetup(d); return 1;
        case kPrintPreview: printPreview(d); return 1;
        case kPrint: print(d); return 1;
        case kSaveJpg: saveJpg(d); return 1;
        case kCancel: return 1;  // no Cancel: Esc leaves the panel open
        default: return 0;
      }
    default: return 0;
  }
}

}  // namespace panelos
