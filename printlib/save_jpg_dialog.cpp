// The Save JPG dialog: a quality slider, a file name with Browse, and an
// optional width and height kept in proportion.
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/controls/trackbar.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/window/message_box.h"
#include "printlib/dialog_parts.h"
#include "printlib/save_jpg_checks.h"
#include "printlib/yvdll_records.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// kOk and kCancel are control ids and also the results passed to endDialog.
enum : int {
  kOk = 1,
  kCancel = 2,
  kBrowse = 3,
  kQuality = 1000,
  kQualityLabel = 1001,
  kWidth = 1002,
  kHeight = 1003,
  kFile = 1005,
  kWidthLabel = 1018,
  kHeightLabel = 1019,
};
constexpr std::size_t kNameChars = 258;  // read from the file entry

pl::DialogTemplate saveJpgTemplate() {
  using namespace yvdll;
  pl::DialogTemplate t;
  t.title = "Save JPG";
  t.width = 297;
  t.height = 110;
  t.items = {
      buttonItem("OK", kOk, 240, 7, 50, true),
      buttonItem("Cancel", kCancel, 240, 24, 50),
      dialogItem(pl::controlClass::button, "Quality", -1, pl::bs::groupBox, 7, 7, 161, 37),
      dialogItem(pl::controlClass::trackbar, "", kQuality, pl::ws::tabStop | pl::tbs::autoTicks, 12,
                 17, 123, 19),
      labelItem("100%", kQualityLabel, 140, 24, 19),
      labelItem("Width", kWidthLabel, 7, 54, 20),
      entryItem(kWidth, 39, 51, 40, pl::es::number),
      labelItem("Height", kHeightLabel, 7, 71, 22),
      entryItem(kHeight, 39, 68, 40, pl::es::number),
      labelItem("File", -1, 7, 92, 12),
      entryItem(kFile, 39, 89, 196),
      buttonItem("Browse", kBrowse, 240, 89, 50),
  };
  return t;
}

// The working copy of one dialog; the caller's block changes only on OK.
struct Save_Jpg_Dialog {
  SaveJpgSettings work;
  bool rewriting = false;  // the size entries are being rewritten: ignore their changes

  // The slider is the source of the quality: its position is copied into the working copy and the
  // label together, so the two cannot differ.
  void showQuality(pl::Window d) {
    work.quality = static_cast<int>(pl::sendDialogItemMessage(d, kQuality, pl::tbm::getPos, 0, 0));
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", work.quality);
    pl::setDialogItemText(d, kQualityLabel, text);
  }

  // A size the rule computed, kept within the integers (an aspect ratio of 0
  // would otherwise give an infinite height).
  static int sizeOf(double value) {
    // Written as a negated test so that a NaN, which fails every comparison, also gives 0.
    if (!(value > 0)) return 0;
    return value >= 2147483647.0 ? 2147483647 : static_cast<int>(value);
  }

  // Keeps the two sizes in proportion; typing is the entry being typed in.
  void proportion(pl::Window d, int typing) {
    int caret = 0;
    // Rewriting the entry's text would lose the caret, so its position is fetched first and set
    // again at the end. At opening typing is 0 and no caret is kept.
    if (typing != 0)
      pl::sendDialogItemMessage(d, typing, pl::em::getSel, reinterpret_cast<pl::WParam>(&caret), 0);
    // Setting the text raises change notices of its own; without this flag they would call
    // sizeTyped again from inside this method.
    rewriting = true;
    if (work.image_width != 0 || work.image_height != 0) {
      // The width leads when it is set. With a ratio of 1.6, a width of 800 gives 800 / 1.6 + 0.5
      // = 500.5, cut to 500. The height leads only when the width is 0: 450 at 1.5 gives 675.
      if (work.image_width != 0)
        work.image_height = sizeOf(work.image_width / work.aspect_ratio + 0.5);
      else
        work.image_width = sizeOf(work.image_height * work.aspect_ratio + 0.5);
      pl::setDialogItemText(d, kWidth, std::to_string(work.image_width));
      pl::setDialogItemText(d, kHeight, std::to_string(work.image_height));
    } else {
      // With no size at all both entries are blank rather than showing 0.
      pl::setDialogItemText(d, kWidth, "");
      pl::setDialogItemText(d, kHeight, "");
    }
    rewriting = false;
    if (typing != 0)
      pl::sendDialogItemMessage(d, typing, pl::em::setSel, static_cast<pl::WParam>(caret), caret);
  }

  static int unsignedValue(const std::string& text) {
    return static_cast<int>(std::strtoul(text.c_str(), nullptr, 10));
  }

  void sizeTyped(pl::Window d, int id) {
    // Zeroing the other size makes proportion() compute it from the one just typed. Clearing an
    // entry reads as 0, which leaves both sizes 0 and blanks the other entry too.
    const int value = unsignedValue(pl::dialogItemText(d, id));
    if (id == kWidth) {
      work.image_width = value;
      work.image_height = 0;
    } else {
      work.image_height = value;
      work.image_width = 0;
    }
    proportion(d, id);
  }

  void takeFileName(pl::Window d) {
    const std::string name = yvdll::entryText(d, kFile, kNameChars);
    // The whole field is zeroed first so that no tail of a longer earlier name remains behind the
    // new one.
    std::memset(work.file_name, 0, sizeof work.file_name);
    std::memcpy(work.file_name, name.data(), name.size());
  }

  void browse(pl::Window d) {
    // The typed name is taken over first, so the file dialog starts from it and cancelling there
    // puts the same name back in the entry.
    takeFileName(d);
    pl::OpenFileName ofn;
    ofn.owner = d;
    ofn.filter = "JPG Files (*.jpg)|*.jpg|";
    ofn.defaultExt = "jpg";
    ofn.file = work.file_name;
    ofn.flags = pl::ofn::explorer | pl::ofn::overwritePrompt | pl::ofn::pathMustExist |
                pl::ofn::hideReadOnly;
    if (pl::getSaveFileName(ofn)) {
      // A longer path is cut to leave room for the terminating zero, which the memset supplies.
      const std::size_t n = std::min(ofn.file.size(), sizeof work.file_name - 1);
      std::memset(work.file_name, 0, sizeof work.file_name);
      std::memcpy(work.file_name, ofn.file.data(), n);
    }
    pl::setDialogItemText(d, kFile, work.file_name);
  }

  void ok(pl::Window d) {
    takeFileName(d);
    // The sizes are checked only when their entries are shown. Either failed check returns without
    // ending the dialog, so the user can correct the entry.
    if (work.show_size != 0 && (work.image_width == 0 || work.image_height == 0)) {
      yvdll::errorBox(d, "Width and/or Height are not valid.");
      return;
    }
    if (!yvdll::canWriteFileName(work.file_name)) {
      yvdll::errorBox(d, "File name is not valid.");
      return;
    }
    pl::endDialog(d, kOk);
  }

  pl::LResult procedure(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) {
    if (m == pl::ctl::initDialog) {
      pl::sendDialogItemMessage(d, kQuality, pl::tbm::setRange, 0, pl::makeLParam(0, 100));
      pl::sendDialogItemMessage(d, kQuality, pl::tbm::setTickFrequency, 10, 0);
      pl::sendDialogItemMessage(d, kQuality, pl::tbm::setPageSize, 0, 5);
      // The position must be set before showQuality() runs, because that method overwrites
      // work.quality with whatever the slider holds.
      pl::sendDialogItemMessage(d, kQuality, pl::tbm::setPos, 1, work.quality);
      showQuality(d);
      // The name may fill the field without a terminator, so its length is bounded by the field's
      // size.
      pl::setDialogItemText(
          d, kFile, std::string(work.file_name, strnlen(work.file_name, sizeof work.file_name)));
      if (work.show_size == 0)
        for (int id : {kWidth, kHeight, kWidthLabel, kHeightLabel})
          pl::showWindow(pl::dialogItem(d, id), pl::sw::hide);
      // Brings the caller's sizes into proportion at opening: if a width is given, the height is
      // recomputed from it.
      proportion(d, 0);
      return 1;
    }
    if (m == pl::ctl::hScroll) {
      showQuality(d);
      return 1;
    }
    if (m != pl::msg::command) return 0;
    const int id = pl::loWord(wp);
    switch (id) {
      case kWidth:
      case kHeight:
        // The high word tells why the entry sent the command. Only a text change that did not come
        // from proportion() counts as typing; other notices are accepted and ignored.
        if (pl::hiWord(wp) == pl::en::change && !rewriting) sizeTyped(d, id);
        return 1;
      case kBrowse: browse(d); return 1;
      case kOk: ok(d); return 1;
      case kCancel: pl::endDialog(d, kCancel); return 1;
      default: return 0;
    }
  }
};

}  // namespace

YVDLL_EXPORT int dlg_save_jpg(void* owner, SaveJpgSettings* settings) {
  if (settings == nullptr) return yvdll::kSaveJpgCancel;
  pl::registerControlClasses();
  Save_Jpg_Dialog dialog{*settings};
  const pl::LResult result =
      pl::dialogBox(saveJpgTemplate(), yvdll::ownerWindow(owner),
                    [&dialog](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
                      return dialog.procedure(d, m, wp, lp);
                    });
  // Any result other than OK, including a dialog that failed to open, counts as Cancel and leaves
  // the caller's block as it was.
  if (result != kOk) return yvdll::kSaveJpgCancel;
  *settings = dialog.work;
  return yvdll::kSaveJpgOk;
}
