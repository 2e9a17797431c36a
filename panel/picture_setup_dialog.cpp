/*
 * A modal dialog collects a JPG's quality, size and name, and its controls hold part of the state
 * while it runs. The slider and Browse change the members, and show writes these to the fields; OK
 * and the close box read the fields back before the dialog ends. The megapixels live in the
 * up-down control alone until OK fetches them and turns them into a width and height.
 */
#include "panel/picture_setup_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "panel/panel_dialogs.h"
#include "platform/controls/label.h"
#include "platform/controls/trackbar.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/window/message_box.h"
#include "printlib/dialog_parts.h"

namespace panelos {
namespace {

using yvdll::buttonItem;
using yvdll::dialogItem;
using yvdll::labelItem;

enum : int {
  kQualitySlider = 2025,
  kBrowse = 2026,
  kHundredLabel = 2027,
  kFile = 2028,
  kMegapixels = 2029,
  kMegapixelsUpDown = 2030,
  kQualityValue = 2031,
};

// The up-down control has to follow the megapixels edit directly: autoBuddy pairs it with the item
// before it, and setBuddyInt then writes its position into that edit.
pl::DialogTemplate pictureSetupTemplate() {
  pl::DialogTemplate t;
  t.title = "Picture Setup Dialog";
  t.width = 223;
  t.height = 93;
  t.items = {
      buttonItem("OK", kOk, 166, 7, 50, true),
      buttonItem("Cancel", kCancel, 166, 24, 50),
      labelItem("Quality:  0%", -1, 7, 12, 44),
      dialogItem(pl::controlClass::trackbar, "", kQualitySlider,
                 pl::ws::tabStop | pl::tbs::autoTicks, 52, 7, 80, 19),
      labelItem("100%", kHundredLabel, 134, 12, 20),
      dialogItem(pl::controlClass::label, "100", kQualityValue, pl::ss::centre, 82, 27, 20, 8),
      labelItem("Resolution (Mega Pixels) :", -1, 7, 44, 90),
      dialogItem(pl::controlClass::edit, "", kMegapixels,
                 pl::ws::border | pl::es::readOnly | pl::es::number | pl::es::centre, 100, 42, 30,
                 12),
      dialogItem(
          pl::controlClass::upDown, "", kMegapixelsUpDown,
          pl::uds::setBuddyInt | pl::uds::alignRight | pl::uds::arrowKeys | pl::uds::autoBuddy, 130,
          42, 10, 12),
      labelItem("Picture File:", -1, 7, 62, 50),
      dialogItem(pl::controlClass::edit, "", kFile,
                 pl::ws::border | pl::es::readOnly | pl::es::autoHScroll, 7, 72, 152, 12),
      buttonItem("Browse", kBrowse, 166, 72, 50),
  };
  return t;
}

// The folder part of a name ("" for a bare name).
std::string folderOf(const std::string& name) {
  // The separator stays on the folder: "/a/b.jpg" gives "/a/". Both kinds of slash count.
  const std::size_t at = name.find_last_of("\\/");
  return at == std::string::npos ? std::string() : name.substr(0, at + 1);
}

}  // namespace

vz::IntPair pictureSizeFor(int megapixels) {
  // 16s by 12s is 192 * 5208 = 999,936 pixels per megapixel. For 3, s is about 124.996, and the
  // casts cut 1999.9 and 1499.95 down to 1999 x 1499.
  const double s = std::sqrt(static_cast<double>(megapixels) * 5208.0);
  return {static_cast<int>(s * 16), static_cast<int>(s * 12)};
}

std::string withJpgExtension(const std::string& name) {
  // Names shorter than four characters are compared whole, as substr would otherwise start before
  // the name. "a.JPG" stays as it is, while "a.jpeg" becomes "a.jpeg.jpg".
  std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".jpg" ? name : name + ".jpg";
}

std::string defaultJpgFile() {
  const std::string home = pl::getEnv("HOME").value_or("");
  // The first folder that exists wins. With HOME unset or empty neither is tried, since
  // "/Pictures" would then be looked up at the root, and the bare name is returned.
  for (const std::string& folder : {home + "/Pictures", home})
    if (!home.empty() && pl::isDirectory(folder)) return folder + "/default.jpg";
  return "default.jpg";
}

int CPictureSetupDlg::run(pl::Window owner) {
  // A run that ends without OK having computed a size leaves resolution() at 0 x 0. The quality
  // starts at 100 again, but the file name set by the caller is kept.
  width_ = height_ = 0;
  quality_ = 100.0;
  return static_cast<int>(pl::dialogBox(pictureSetupTemplate(), owner,
                                        [this](pl::Window d, std::uint32_t m, pl::WParam wp,
                                               pl::LParam lp) { return procedure(d, m, wp, lp); }));
}

void CPictureSetupDlg::show(pl::Window d) {
  char text[32];
  // Three significant digits are enough to show the slider's 0 to 100 without an exponent.
  // readBack parses this same text again.
  std::snprintf(text, sizeof text, "%.*g", 3, quality_);
  pl::setDialogItemText(d, kQualityValue, text);
  pl::setDialogItemText(d, kFile, fileName_);
}

// The quality back from its field (a number with blanks or tabs around
// it) and the file name; false, with a beep and the focus on the field,
// when the quality is no number.
bool CPictureSetupDlg::readBack(pl::Window d) {
  const std::string text = pl::dialogItemText(d, kQualityValue);
  const char* start = text.c_str();
  char* stop = nullptr;
  const double value = std::strtod(start, &stop);
  const char* end = stop;
  // strtod skips blanks in front by itself, so just the rest after the number is checked here. An
  // empty field leaves end at start and fails; quality_ and fileName_ are then unchanged.
  const bool number = end != start && std::all_of(end, start + text.size(),
                                                  [](char c) { return c == ' ' || c == '\t'; });
  if (!number) {
    pl::beep();
    pl::setFocus(pl::dialogItem(d, kQualityValue));
    return false;
  }
  quality_ = value;
  fileName_ = pl::dialogItemText(d, kFile);
  return true;
}

void CPictureSetupDlg::ok(pl::Window d) {
  if (!readBack(d)) return;
  megapixels_ = static_cast<std::int16_t>(
      pl::sendDialogItemMessage(d, kMegapixelsUpDown, pl::udm::getPos32, 0, 0));
  // The size is stored before the folder is checked, so it may be set although the dialog stays
  // open; callers must go by run's result.
  const vz::IntPair size = pictureSizeFor(megapixels_);
  width_ = size.x;
  height_ = size.y;
  const std::string folder = folderOf(fileName_);
  // A bare name has no folder to check and is accepted. A missing folder only brings the warning,
  // and the user can choose again.
  if (folder.empty() || pl::isDirectory(folder)) {
    pl::endDialog(d, kOk);
    return;
  }
  pl::messageBox(d, "'" + folder + "' does not exist!", "Warning", pl::mb::ok);
}

void CPictureSetupDlg::browse(pl::Window d) {
  pl::OpenFileName ofn;
  ofn.owner = pl::activeWindow();
  ofn.filter = "JPG File(*.jpg)|*.jpg|";
  // A new name may be chosen: the file need not exist yet.
  ofn.flags =
      pl::ofn::overwritePrompt | pl::ofn::hideReadOnly | pl::ofn::pathMustExist | pl::ofn::explorer;
  // Cancelling the file dialog leaves the name as it was. A chosen name goes straight into
  // fileName_, so it remains there even if this dialog is cancelled afterwards.
  if (!pl::getSaveFileName(ofn)) return;
  fileName_ = withJpgExtension(ofn.file);
  show(d);
}

pl::LResult CPictureSetupDlg::procedure(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) {
  switch (m) {
    case pl::ctl::initDialog:
      // The range goes in before the position, because a trackbar holds its position within its
      // range.
      pl::sendDialogItemMessage(d, kQualitySlider, pl::tbm::setRange, 0, pl::makeLParam(0, 100));
      pl::sendDialogItemMessage(d, kQualitySlider, pl::tbm::setPos, 1,
                                static_cast<pl::LParam>(quality_));
      pl::sendDialogItemMessage(d, kQualitySlider, pl::tbm::setTickFrequency, 10, 0);
      pl::sendDialogItemMessage(d, kMegapixelsUpDown, pl::udm::setRange32, 1, 2000);
      // Each run starts at 3 megapixels, whatever the last one ended with. The upper limit of 2000
      // fits the 16-bit cast in ok.
      pl::sendDialogItemMessage(d, kMegapixelsUpDown, pl::udm::setPos32, 0, 3);
      show(d);
      return 1;
    case pl::ctl::hScroll:
      // The quality follows the slider when the mouse lets go of it.
      if (pl::loWord(wp) == pl::tb::thumbPosition) {
        quality_ = static_cast<double>(
            pl::sendDialogItemMessage(d, kQualitySlider, pl::tbm::getPos, 0, 0));
        show(d);
      }
      return 1;
    case pl::msg::close:
      // The close box reads the quality and name but computes no size. While the quality is no
      // number, the dialog stays open.
      if (readBack(d)) pl::endDialog(d, kPictureSetupClosed);
      return 1;
    case pl::msg::command:
      switch (pl::loWord(wp)) {
        case kOk: ok(d); return 1;
        case kCancel: pl::endDialog(d, kCancel); return 1;
        case kBrowse: browse(d); return 1;
        default: return 0;
      }
    default: return 0;
  }
}

}  // namespace panelos
