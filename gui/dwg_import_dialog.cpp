// The DXF/DWG import options dialog and its chaining sub-dialog.
#include "console/messages.h"
#include "exchange/dwg_dialog_settings.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/dwg_option_dialog_steps.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/dwg_option_fields.h"
#include "gui/message_boxes.h"

namespace {

using namespace yv::dwg_options;
using Settings = Dwg_Import_Dialog_Settings;

constexpr int kTitleDwg = 2673, kTitleDxf = 2674;
constexpr int kChainTitle = 2689;
constexpr int kSpaceTitle = 2669, kSpaceLine1 = 2695, kSpaceLine2 = 2696;
constexpr double kLeastTolerance = 1e-6, kMostTolerance = 0.001;
constexpr double kMostChainTolerance = 1.0;
constexpr int kLeastChainCount = 2, kMostChainCount = 20;
constexpr int kLeastDimPlaces = -3, kMostDimPlaces = 6;
// Bits of Settings::bits; the two space bits below belong to the separate word Settings::spaces.
constexpr int kInsertPenBit = 1, kOffsetBit = 2, kViewportSubdBit = 4;
constexpr int kPaperSpaceBit = 1, kModelSpaceBit = 2;

// The check boxes that show one bit of a settings word.
struct Bit_Box {
  int id;
  int Settings::*word;
  int bit;
};
// build and accept both walk this table, so a box is shown from and stored to the same bit. Each
// entry needs its check box created in build.
constexpr Bit_Box kBitBoxes[] = {{kInsertPenBox, &Settings::bits, kInsertPenBit},
                                 {kOffsetBox, &Settings::bits, kOffsetBit},
                                 {kViewportSubdBox, &Settings::bits, kViewportSubdBit},
                                 {kModelSpaceBox, &Settings::spaces, kModelSpaceBit},
                                 {kPaperSpaceBox, &Settings::spaces, kPaperSpaceBit}};
// The check boxes that show a setting of 0 or 1.
struct Flag_Box {
  int id;
  int Settings::*flag;
};
constexpr Flag_Box kFlagBoxes[] = {{kNgaBox, &Settings::createNgasFromAttribs},
                                   {kFrozenBox, &Settings::dontTransFrozenEnts},
                                   {kSaveDefaultsBox, &Settings::saveDefaults}};

// Creates the dialog and shows the settings in it without changing them. A negative row is
// returned at once and makes the caller's wait end as not accepted.
int build(const Settings& s) {
  const int row = dlgCreateMsg(Dwg_File_Kind == 1 ? kTitleDxf : kTitleDwg, kDlgCentred, kDlgCentred,
                               326, 204, nullptr, nullptr);
  if (row < 0) return row;
  dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kOkId, 271, 6, 48, 14);
  dlgPushButtonMsg(row, kDlgCancelMessage, 0, kCancelId, 271, 25, 48, 14);
  dlgPushButtonMsg(row, 1918, 0, kChainingButton, 271, 44, 48, 14);
  dlgCheckBoxMsg(row, 2675, kNoDoublePointCheckBox, 3, 6, 226, 10);
  dlgLabelMsg(row, 2524, 3, 0, 1, 22, 140, 8);
  dlgEditBox(row, "", 1, kToleranceEdit, 146, 20, 47, 12);
  dlgCheckBoxMsg(row, 2676, kNgaBox, 3, 38, 160, 10);
  dlgCheckBoxMsg(row, 2677, kAllAttributeSymbolsBox, 3, 49, 160, 10);
  dlgCheckBoxMsg(row, 2678, kVisibleAttributeSymbolsBox, 3, 60, 160, 10);
  dlgCheckBoxMsg(row, 2679, kModelSpaceBox, 3, 74, 95, 10);
  dlgCheckBoxMsg(row, 2680, kPaperSpaceBox, 100, 74, 95, 10);
  dlgCheckBoxMsg(row, 2787, kFrozenBox, 3, 90, 226, 10);
  dlgCheckBoxMsg(row, 2682, kInsertPenBox, 3, 104, 251, 10);
  dlgCheckBoxMsg(row, 3038, kOffsetBox, 3, 118, 251, 10);
  dlgGroupBoxMsg(row, 1923, 1, 131, 253, 53);
  dlgRadioButtonMsg(row, 2687, kDimGroup, kDimLinesRadio, 6, 143, 244, 10);
  dlgRadioButtonMsg(row, 2688, kDimGroup, kDimBlocksRadio, 6, 170, 244, 10);
  dlgLabelMsg(row, 2480, 3, 0, 56, 156, 140, 12);
  dlgEditBox(row, "", 1, kDimPlacesEdit, 202, 155, 47, 12);
  dlgCheckBoxMsg(row, 2479, kSaveDefaultsBox, 260, 189, 65, 10);
  dlgCheckBoxMsg(row, 3935, kViewportSubdBox, 3, 189, 160, 10);

  // The box is the reverse of the setting: it is checked when checkDoublePoints is 0. accept turns
  // it round again.
  dlgSetCheck(row, kNoDoublePointCheckBox, s.checkDoublePoints == 0 ? 1 : 0);
  showReal(row, kToleranceEdit, s.tolerance);
  for (const Bit_Box& b : kBitBoxes) dlgSetCheck(row, b.id, (s.*b.word & b.bit) != 0 ? 1 : 0);
  for (const Flag_Box& f : kFlagBoxes) dlgSetCheck(row, f.id, s.*f.flag == 1 ? 1 : 0);
  // Two boxes share one setting: 1 checks the first, 2 the second, and any other value leaves both
  // unchecked.
  dlgSetCheck(row, kAllAttributeSymbolsBox, s.createSymbolsFromAttribs == 1 ? 1 : 0);
  dlgSetCheck(row, kVisibleAttributeSymbolsBox, s.createSymbolsFromAttribs == 2 ? 1 : 0);
  dlgSetRadio(row, kDimGroup, s.useDimBlocks == 1 ? kDimBlocksRadio : kDimLinesRadio);
  showWhole(row, kDimPlacesEdit, s.defaultDimPlaces);
  dlgShow(row, 1);
  dlgSetFocus(row, kDlgPushButton, kOkId);
  return row;
}

// The three parts of ChainLines; Cancel leaves them as they were.
void chaining(Settings& s) {
  const int row = dlgCreateMsg(kChainTitle, kDlgAtCursor, kDlgAtCursor, 265, 140, nullptr, nullptr);
  // Without a sub-dialog the settings stay as they are and the main dialog carries on.
  if (row < 0) return;
  dlgGroupBoxMsg(row, 2690, 1, 2, 263, 51);
  dlgCheckBoxMsg(row, 2691, kChainBox, 4, 14, 251, 10);
  dlgLabelMsg(row, 2526, 3, 0, 33, 27, 177, 8);
  dlgLabelMsg(row, 2525, 3, 0, 33, 40, 177, 8);
  dlgEditBox(row, "", 1, kChainCountEdit, 213, 26, 47, 12);
  dlgEditBox(row, "", 1, kChainToleranceEdit, 213, 39, 47, 12);
  dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kOkId, 87, 122, 40, 14);
  dlgPushButtonMsg(row, kDlgCancelMessage, 0, kCancelId, 137, 122, 40, 14);
  dlgSetCheck(row, kChainBox, s.chainOn == 1 ? 1 : 0);
  showWhole(row, kChainCountEdit, s.chainCount);
  showReal(row, kChainToleranceEdit, s.chainTolerance);
  dlgShow(row, 1);
  dlgSetFocus(row, kDlgPushButton, kOkId);

  // Taken before any OK, because accept stores the switch and perhaps the count before a later
  // field can refuse.
  const Settings opened = s;
  const auto accept = [&] {
    s.chainOn = checked(row, kChainBox);
    // With chaining off, the two numbers are neither read nor checked. With it on, the count is
    // checked first, and the tolerance only if the count passed, so at most one notice appears for
    // each OK.
    return s.chainOn == 0 || (checkWholeField(row, kChainCountEdit, s.chainCount, kLeastChainCount,
                                              kMostChainCount) &&
                              checkRealField(row, kChainToleranceEdit, s.chainTolerance,
                                             kLeastTolerance, kMostChainTolerance));
  };
  if (!runUntilAccepted(
          row, [](int) {}, accept)) {
    // These three are the only settings this sub-dialog writes, so restoring them undoes
    // everything.
    s.chainOn = opened.chainOn;
    s.chainCount = opened.chainCount;
    s.chainTolerance = opened.chainTolerance;
  }
}

// Checking one symbol box unchecks the other; unchecking the checked one
// gives 0.
void symbolBox(int row, int id, Settings& s) {
  // Relies on nextEvent having recorded the click, so checked gives the state after it. With the
  // first box checked, a click on the second clears the first and sets 2; a further click on the
  // second sets 0.
  const bool all = id == kAllAttributeSymbolsBox;
  const int other = all ? kVisibleAttributeSymbolsBox : kAllAttributeSymbolsBox;
  if (checked(row, id) == 1) {
    dlgSetCheck(row, other, 0);
    s.createSymbolsFromAttribs = all ? 1 : 2;
  } else {
    s.createSymbolsFromAttribs = 0;
  }
}

// The dialog's values into the settings; false when OK must be refused.
bool accept(int row, Settings& s) {
  // At least one of the two spaces must be chosen. This is tested before anything is written, and
  // the notice leaves the dialog open.
  if (checked(row, kModelSpaceBox) == 0 && checked(row, kPaperSpaceBox) == 0) {
    dlgNoticeBox(yv::messageUsed(kSpaceTitle).c_str(), yv::messageUsed(kSpaceLine1).c_str(),
                 yv::messageUsed(kSpaceLine2).c_str());
    return false;
  }
  // Each field check stores its value as soon as it passes, so the tolerance can be in s already
  // when the decimal places are refused. That only touches the caller's local copy, which Cancel
  // drops.
  if (!checkRealField(row, kToleranceEdit, s.tolerance, kLeastTolerance, kMostTolerance))
    return false;
  if (!checkWholeField(row, kDimPlacesEdit, s.defaultDimPlaces, kLeastDimPlaces, kMostDimPlaces))
    return false;
  // The box is checked for no test, so checked stores 0 and unchecked stores 1.
  s.checkDoublePoints = checked(row, kNoDoublePointCheckBox) == 1 ? 0 : 1;
  for (const Bit_Box& b : kBitBoxes) {
    // Clears the bit and then sets it again if the box is checked, keeping the word's other bits.
    // With bits 7 and the kOffsetBit box unchecked, the result is 5.
    s.*b.word &= ~b.bit;
    if (checked(row, b.id) == 1) s.*b.word |= b.bit;
  }
  for (const Flag_Box& f : kFlagBoxes) s.*f.flag = checked(row, f.id);
  // The two radio buttons form one group, so this one alone decides: 1 for blocks, 0 for lines.
  s.useDimBlocks = checked(row, kDimBlocksRadio);
  return true;
}

}  // namespace

// Edits a local copy of the settings and hands it back only on answer 0. A dialog that could not
// be created gives -1, as Cancel does.
void dlgDwgImportOptions(int& answer) {
  Settings s;
  rdwg_settings_get(s);
  const int row = build(s);
  const auto onEvent = [&](int id) {
    // The symbol setting is kept up to date here, click by click, because accept does not read
    // these two boxes.
    if (id == kAllAttributeSymbolsBox || id == kVisibleAttributeSymbolsBox) symbolBox(row, id, s);
    // The sub-dialog changes the same local copy, so cancelling the main dialog also drops
    // chaining values accepted there.
    if (id == kChainingButton) chaining(s);
  };
  answer = optionsAnswer(runUntilAccepted(row, onEvent, [&] { return accept(row, s); }));
  if (answer == 0) rdwg_settings_set(s);
}
