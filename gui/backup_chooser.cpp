// The backup chooser and the pages of automatic backups.
#include "gui/backup_chooser.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/settings.h"
#include "console/messages.h"
#include "graphics/viewports.h"
#include "gui/dialog_hooks.h"
#include "gui/dialog_script.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"

namespace {

using namespace yv::backup_chooser;

// Mode 0 uses 3087 and mode 1 uses 3088. The button captions below likewise run in fours, 2941 to
// 2944 and 2945 to 2948.
constexpr int kBackupTitle = 3087;  // + mode
constexpr int kFirstBackupCaption = 2941, kFirstRestoreCaption = 2945;
constexpr int kAutomaticButtonMessage = 3069, kOptionMessage = 3085;
// Internal status values: dlgBackupChooser acts on both of them and does not hand them to its
// caller.
constexpr int kShowAutomaticPages = 13, kOtherPage = 999;
constexpr const char* kPageTitle =
    "Retrieve from AutoBackup ('?' for File Name; 'R' before Date = File Read in)";

int g_multiplier = 1;
// The painters are passed to the graphic areas while a dialog is being built, so they have to be
// set before the chooser opens.
Dlg_Area_Paint g_painter = nullptr;
Dlg_Area_Paint g_autoPainter = nullptr;
// Cell c of the page shows this number plus c, wrapped at the slot count. It is set before the
// page's picture areas are made.
int g_firstShown = 0;  // the first automatic backup of the page shown
YV_ENGINE_RESET_HOOK([] {
  g_multiplier = 1;
  g_painter = nullptr;
  g_autoPainter = nullptr;
  g_firstShown = 0;
});

std::string mainText(const char* section, const std::string& key, const char* defaultValue,
                     int size = 256) {
  // One element more than size leaves room for the closing zero.
  std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
  iniReadString(section, key.c_str(), defaultValue, buffer.data(), size + 1, yv::mainIniFile());
  return buffer.data();
}

std::string autoBackupIni() {
  std::string name = "AUTOBACK\\AUTOBACK.INI";
  // The name is padded to 256 characters for the expansion. The blanks and zeros left at its end
  // are cut off afterwards, or they would become part of the file name.
  name.resize(256, ' ');
  expandFileName(name, 0);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
  return name;
}

std::string autoText(const std::string& key, const char* defaultValue, int size) {
  std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
  iniReadString("AutoBackup", key.c_str(), defaultValue, buffer.data(), size + 1,
                autoBackupIni().c_str());
  return buffer.data();
}

std::string numbered(const char* key, int number) {
  // DATE and 7 give "DATE007". Sixteen bytes hold a four-letter key, the longest int with its sign
  // and the closing zero.
  char text[16] = {};
  std::snprintf(text, sizeof text, "%s%03d", key, number);
  return text;
}

// The whole number a setting starts with, held within the range of int
// (0 when there is none).
int wholeNumber(const std::string& text) {
  // Text without a leading number, such as the blank default, gives 0.
  const long long n = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

// A number into 1..slots.
int wrapped(int number, int slots) {
  if (slots <= 0) return number;
  // Counted from 0 for the remainder, and m is added because a remainder can be negative. With 50
  // slots, 51 becomes 1 and 0 becomes 50.
  const long long n = static_cast<long long>(number) - 1, m = slots;
  return static_cast<int>((n % m + m) % m + 1);
}

// Swallows events of other controls, so callers see only a listed id, one from first to last, or
// the cancel id.
int waitFor(int row, const std::vector<int>& ids, int first, int last) {
  for (;;) {
    int value = 0, notification = 0;
    const int id = yv::dialogWaitEvent(row, value, notification, kDlgCancelId);
    if (id == kDlgCancelId || (id >= first && id <= last) ||
        std::find(ids.begin(), ids.end(), id) != ids.end())
      return id;
  }
}

// The four backup slots; status 13 asks for the automatic pages.
void backupSlots(int mode, int& choice, int& status, int& option) {
  const int slots = automaticSlots();
  int tw = 0, th = 0;
  pictureSize(1, tw, th);
  const int width = 2 * tw + 26, height = 2 * th + 77;
  const std::string title = yv::messageUsed(kBackupTitle + mode);
  const int row =
      dlgCreate(title.c_str(), kDlgCentred, kDlgCentred, width, height, nullptr, nullptr);
  // Set before the test of row, so a dialog that cannot be created counts as cancelled, with
  // choice unchanged.
  status = kCancelled;
  if (row < 0) return;
  const int bottom = height - 17;
  dlgPushButtonMsg(row, kDlgCancelMessage, 0, kCancelButton,
                   (width - 40) / 2 - (mode == 1 ? 30 : 0), bottom, 40, 14);
  // The way to the automatic backups exists only in mode 1 and with a slot count other than 0.
  if (mode == 1 && slots != 0)
    dlgPushButtonMsg(row, kAutomaticButtonMessage, 0, kPageButton, width - 110, bottom, 100, 14);
  for (int k = 1; k <= 4; ++k) {
    // Even k go to the right column, and 3 and 4 to the lower row: k = 3 has dx 0 and dy th + 28.
    const int dx = (k % 2 == 0) ? tw + 9 : 0, dy = k > 2 ? th + 28 : 0;
    dlgFrame(row, 0, 0, 0, 5 + dx, 2 + dy, tw + 8, th + 10);
    dlgGraphicArea(row, kFirstPicture - 1 + k, 9 + dx, 9 + dy - (k > 2 ? 1 : 0), tw, th, 0,
                   g_painter, 0);
    const int caption = (mode == 0 ? kFirstBackupCaption : kFirstRestoreCaption) + k - 1;
    const int left = (tw - 77) / 2;
    dlgPushButtonMsg(row, caption, 0, kFirstSlotButton - 1 + k, left - 10 + dx, th + 15 + dy, 85,
                     14);
    const std::string date = mainText("Backup", "DATE" + std::to_string(k), " ", 8);
    const std::string time = mainText("Backup", "TIME" + std::to_string(k), " ", 8);
    dlgLabel(row, date.c_str(), 1, 0, left + 80 + dx, th + 14 + dy, 60, 8);
    dlgLabel(row, time.c_str(), 1, 0, left + 80 + dx, th + 22 + dy, 60, 8);
  }
  if (mode == 0) {
    dlgCheckBoxMsg(row, kOptionMessage, kOptionBox, 10, height - 18, tw - 30, 14);
    // Any non-zero option shows as ticked.
    dlgSetCheck(row, kOptionBox, option != 0 ? 1 : 0);
  }
  dlgShow(row, 1);
  for (;;) {
    const int id = waitFor(row, {kCancelButton, kPageButton, kOptionBox}, kFirstSlotButton,
                           kFirstSlotButton + 3);
    if (id == kOptionBox) {
      // option is the caller's variable and changes with each click, so the new value stays
      // whichever button ends the dialog.
      option = option != 0 ? 0 : 1;
      dlgSetCheck(row, kOptionBox, option);
      continue;
    }
    if (id >= kFirstSlotButton && id <= kFirstSlotButton + 3) {
      status = kChosen;
      choice = id - kFirstSlotButton + 1;
    } else {
      // The cancel button and the dialog's own cancel id both end up as cancelled.
      status = id == kPageButton ? kShowAutomaticPages : kCancelled;
    }
    break;
  }
  dlgDestroy(row);
}

// One page of 25 automatic backups; status 999 asks for the other page.
void automaticPage(int offset, int& choice, int& status) {
  const int slots = automaticSlots();
  int tw = 0, th = 0;
  pictureSize(2, tw, th);
  // Narrow pictures get a slightly smaller button, moved 2 units to the right; the "?" button and
  // the labels follow from both values.
  const int buttonWidth = tw < 200 ? 54 : 58, shift = tw < 200 ? 2 : 0;
  // Five columns of tw + 3 and five rows of th + 13, plus margins and the line of buttons at the
  // bottom.
  const int width = 5 * tw + 23, height = 5 * th + 98;
  const int row = dlgCreate(kPageTitle, kDlgCentred, kDlgCentred, width, height, nullptr, nullptr);
  status = kCancelled;
  if (row < 0) return;
  dlgPushButtonMsg(row, kDlgCancelMessage, 0, kCancelButton, (width - 40) / 2, height - 17, 40, 14);
  dlgPushButton(row, offset == 0 ? "Page 1/2 >" : "Page 2/2 <", 0, kPageButton, width - 110,
                height - 17, 100, 14);
  // Starts blank and is filled with a file name when a "?" button is pressed.
  dlgLabel(row, " ", -1, kFileLabel, 5, 5, width, 5);
  std::vector<int> numbers;
  int number = firstNumberShown(offset);
  g_firstShown = number;
  for (int c = 0; c < kCellsPerPage;
       ++c, number = wrapped(number == slots ? 1 : number + 1, slots)) {
    // Keeps the number behind each cell, which the "?" handler needs because a button id gives
    // only the cell.
    numbers.push_back(number);
    // Cell 7 is in column 2 of row 1, both counted from 0.
    const int x = 5 + (c % 5) * (tw + 3), y = 8 + (c / 5) * (th + 13);
    dlgFrame(row, 0, 0, 0, x, y, tw + 2, th + 6);
    dlgGraphicArea(row, kFirstPicture + c, x + 1, y + 5, tw, th, 0, g_autoPainter, 0);
    const std::string caption = "AutoBackup " + std::to_string(number);
    dlgPushButton(row, caption.c_str(), 0, kFirstSlotButton + c, x + 1 + shift, y + th + 6,
                  buttonWidth, 10);
    dlgPushButton(row, "?", 0, kFirstFileButton + c, x + 1 + shift + buttonWidth, y + th + 6, 10,
                  10);
    const int labelX = x + 13 + shift + buttonWidth;
    dlgLabel(row, autoText(numbered("DATE", number), " ", 256).c_str(), -1, 0, labelX, y + th + 6,
             60, 8);
    dlgLabel(row, autoText(numbered("TIME", number), " ", 256).c_str(), -1, 0, labelX, y + th + 11,
             60, 8);
  }
  dlgShow(row, 1);
  for (;;) {
    const int id = waitFor(row, {kCancelButton, kPageButton}, kFirstSlotButton,
                           kFirstFileButton + kCellsPerPage - 1);
    // Tested before the slot buttons: showing a file name keeps the dialog open and leaves status
    // and choice alone.
    if (id >= kFirstFileButton) {
      const int c = id - kFirstFileButton;
      const std::string file =
          autoText(numbered("FILE", numbers[static_cast<std::size_t>(c)]), " ", 256);
      dlgSetLabel(row, kFileLabel, file.c_str());
      continue;
    }
    if (id >= kFirstSlotButton && id < kFirstSlotButton + kCellsPerPage) {
      status = kChosen;
      // choice carries the position over both pages, not the backup's number. The third cell of
      // the second page gives kAutomaticChoice + 25 + 2 + 1, so 28 above the base.
      choice = kAutomaticChoice + offset + (id - kFirstSlotButton) + 1;
    } else if (id == kPageButton) {
      status = kOtherPage;
    } else if (id == kCancelButton || id == kDlgCancelId) {
      status = kCancelled;
    } else {
      // The range waited for spans both groups of buttons, so an id in it that belongs to neither
      // is ignored here.
      continue;
    }
    break;
  }
  dlgDestroy(row);
}

}  // namespace

namespace yv::backup_chooser {

// Multiplies the StretchFactor setting in Stretch_Factor, and so also changes the picture sizes
// worked out from it.
void setStretchMultiplier(int m) { g_multiplier = m; }
void setPicturePainter(Dlg_Area_Paint paint) { g_painter = paint; }
void setAutoPicturePainter(Dlg_Area_Paint paint) { g_autoPainter = paint; }
int firstShownNumber() { return g_firstShown; }

// 50 when the setting is absent, which is two pages of 25. A setting that does not start with a
// number gives 0.
int automaticSlots() { return wholeNumber(mainText("miscellaneous", "AutoBackup", "50")); }

int firstNumberShown(int offset) {
  const int slots = automaticSlots();
  int newest = wholeNumber(autoText("AutoBackupNumber", " ", 8));
  // A missing or non-positive stored number falls back to the last slot. With 50 slots, a stored
  // 48 and offset 25, the sum 73 wraps to 23; it is formed in a wider type, as a large setting
  // could overflow int.
  if (newest < 1) newest = slots;
  return wrapped(
      static_cast<int>(std::min<long long>(static_cast<long long>(newest) + offset, INT_MAX)),
      slots);
}

void pictureSize(int perRow, int& width, int& height) {
  int x = 0, y = 0, v = 0, u = 0;
  get_viewport_rect(1, x, y, v, u);
  v -= 4;
  u -= 4;
  const int s = Stretch_Factor();
  // The least picture width in pixels, larger for a viewport of at least 800 after the margin is
  // taken off.
  const int f = u > 799 ? 200 : 180;
  const int k = std::max(perRow, 1);
  // For a viewport of 1920 by 960 after the margin, perRow 2 and factor 4, the width is max(200,
  // 1920 / 8) = 240 and the height max(100, 960 / 8) = 120. The divisor cannot be 0, since k is at
  // least 1 and the factor at least 2.
  const int w = std::max(f, v / (k * s));
  const int h = v > 0 ? std::max(f * u / v, u / (k * s)) : f;
  // Worked out in pixels, handed back in dialog units, which the layouts above use.
  width = dlgPixelsToXUnits(0, w);
  height = dlgPixelsToYUnits(0, h);
}

}  // namespace yv::backup_chooser

int Stretch_Factor() {
  char text[32] = {};
  iniReadString("Miscellaneous", "StretchFactor", "4", text, sizeof text, yv::mainIniFile());
  // The product is formed in a wider type, so a large setting cannot overflow before it is
  // limited.
  const long long s = static_cast<long long>(wholeNumber(text)) * g_multiplier;
  // Results from 2 to 16 pass unchanged. A setting of 4 with multiplier 5 makes 20 and gives 8; a
  // setting of 0 gives 2.
  if (s <= 1) return 2;
  if (s >= 17) return 8;
  return static_cast<int>(s);
}

void dlgBackupChooser(int& mode, int& choice, int& status, int& option) {
  backupSlots(mode, choice, status, option);
  // Chosen and cancelled are final; only the request for the automatic pages goes on.
  if (status != kShowAutomaticPages) return;
  int offset = 0;
  do {
    automaticPage(offset, choice, status);
    // Flips between 0 and 25 after each page, ready for the next round if the other page was asked
    // for.
    offset = offset == 0 ? kCellsPerPage : 0;
  } while (status == kOtherPage);
}

int Backup_Dialog(int& mode, int& choice, int& status, int& picture) {
  dlgBackupChooser(mode, choice, status, picture);
  // After a cancel this is the value the caller passed in, so status has to be looked at first.
  return choice;
}
