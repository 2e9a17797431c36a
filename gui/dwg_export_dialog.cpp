// The DXF/DWG export options dialog and its sub-dialog.
#include "exchange/dwg_dialog_settings.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/dwg_option_dialog_steps.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/dwg_option_fields.h"

namespace {

using namespace yv::dwg_options;
using Settings = Dwg_Export_Dialog_Settings;

constexpr int kTitleDwg = 2698, kTitleDxf = 2699, kMoreTitle = 3163;
constexpr int kFirstVersionMessage = 3165, kVersions = 9;
// List entry e stands for version code e + 4, so the nine entries cover codes 4 to 12, and line
// types start at the second entry, code 5.
constexpr int kFirstVersionCode = 4, kLinetypesFromVersion = 5;
// Bits of Settings::bits. The points bit is edited in the sub-dialog, the other two in the main
// dialog.
constexpr int kFilter2DBit = 1, kPointsBit = 2, kLinetypesBit = 4;
constexpr int kLeastDecimals = 0, kMostDecimals = 16;
constexpr double kLeastThick = 0.1, kMostThick = 100.0;
constexpr double kLeastResolution = 1e-6, kMostResolution = 10000000.0;

// Ties a check box to the 0 or 1 setting it shows, so that build and accept walk the same table. A
// new entry also needs its box created in build.
struct Flag_Box {
  int id;
  int Settings::*flag;
};
constexpr Flag_Box kFlagBoxes[] = {{kPenOffBox, &Settings::ignorePenOffEntities},
                                   {kLayerOffBox, &Settings::ignoreLayerOffEntities},
                                   {kSaveDefaultsBox, &Settings::saveDefaults}};

int bitOf(int word, int bit) { return (word & bit) != 0 ? 1 : 0; }
// Changes the one bit and keeps the others: word 5 with bit 4 off becomes 1.
void setBit(int& word, int bit, int on) { word = on != 0 ? (word | bit) : (word & ~bit); }

// Line types go out only from the second version on.
void linetypesBoxFor(int row, int acadver) {
  // Only the control's availability changes here; accept stores the box's check state whatever the
  // version.
  if (acadver < kLinetypesFromVersion)
    dlgDisableControl(row, kDlgCheckBox, kLinetypesBox);
  else
    dlgEnableControl(row, kDlgCheckBox, kLinetypesBox);
}

// Creates the dialog and fills it from the settings. A negative row means that it could not be
// created, and the caller passes it on to runUntilAccepted, which then reports no acceptance. The
// settings are not const because an unlisted version code is corrected in them.
int build(Settings& s) {
  const bool dxf = Dwg_File_Kind == 1;
  const int row = dlgCreateMsg(dxf ? kTitleDxf : kTitleDwg, kDlgCentred, kDlgCentred, 300, 136,
                               nullptr, nullptr);
  if (row < 0) return row;
  dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kOkId, 250, 6, 44, 14);
  dlgPushButtonMsg(row, kDlgCancelMessage, 0, kCancelId, 250, 25, 44, 14);
  dlgPushButtonMsg(row, 3162, 0, kMoreButton, 250, 44, 44, 14);
  int y = 14;
  // The decimal places field exists only for kind 1, so accept must test the same condition before
  // reading it.
  if (dxf) {
    dlgLabelMsg(row, 2529, 1, 0, 7, 7, 150, 12);
    dlgEditBox(row, "", 1, kDecimalPlacesEdit, 158, 5, 47, 12);
    showWhole(row, kDecimalPlacesEdit, s.decimalPlaces);
    // Moves the controls placed relative to y down by 7 units to make room for the extra field;
    // the save-defaults box stays at 118.
    y = 21;
  }
  dlgCheckBoxMsg(row, 2700, kFilter2DBox, 7, y, 143, 10);
  dlgLabelMsg(row, 3164, 1, 0, 7, y + 17, 96, 12);
  dlgComboBox(row, 3, kVersionList, 105, y + 16, 125, 75);
  dlgComboFillMsg(row, kVersionList, kFirstVersionMessage, kVersions);
  dlgCheckBoxMsg(row, 2477, kPenOffBox, 7, y + 34, 170, 10);
  dlgCheckBoxMsg(row, 2478, kLayerOffBox, 7, y + 50, 165, 10);
  dlgCheckBoxMsg(row, 2545, kLinetypesBox, 7, y + 66, 165, 10);
  dlgCheckBoxMsg(row, 2479, kSaveDefaultsBox, 7, 118, 60, 10);

  // A code the list does not hold is shown, and handed back, as the first.
  const int entry = s.acadver - kFirstVersionCode;
  // Entry 0 is the first code already, so testing below 1 changes nothing for it. Code 13 gives
  // entry 9 and code 3 gives -1; both become 4.
  if (entry < 1 || entry >= kVersions) s.acadver = kFirstVersionCode;
  dlgComboSelect(row, kVersionList, s.acadver - kFirstVersionCode);
  dlgSetCheck(row, kFilter2DBox, bitOf(s.bits, kFilter2DBit));
  dlgSetCheck(row, kLinetypesBox, bitOf(s.bits, kLinetypesBit));
  for (const Flag_Box& f : kFlagBoxes) dlgSetCheck(row, f.id, s.*f.flag == 1 ? 1 : 0);
  linetypesBoxFor(row, s.acadver);
  dlgShow(row, 1);
  dlgSetFocus(row, kDlgPushButton, kOkId);
  return row;
}

// Thick lines, dimensions, curve resolution and points; Cancel leaves them
// as they were.
void more(Settings& s) {
  const int row = dlgCreateMsg(kMoreTitle, kDlgAtCursor, kDlgAtCursor, 240, 185, nullptr, nullptr);
  if (row < 0) return;
  dlgGroupBoxMsg(row, 1918, 1, 1, 238, 49);
  dlgCheckBoxMsg(row, 2706, kThickBox, 9, 11, 226, 10);
  dlgLabelMsg(row, 2532, 1, 0, 25, 23, 210, 8);
  dlgEditBox(row, "", 1, kThickEdit, 185, 35, 47, 12);
  dlgLabelMsg(row, 2531, 3, 0, 4, 37, 175, 8);
  dlgGroupBoxMsg(row, 1923, 1, 53, 238, 51);
  dlgRadioButtonMsg(row, 2702, kDimensionsGroup, kDimensions1Radio, 9, 64, 226, 10);
  dlgRadioButtonMsg(row, 2703, kDimensionsGroup, kDimensions2Radio, 9, 77, 226, 10);
  dlgGroupBoxMsg(row, 1919, 1, 106, 238, 39);
  dlgCheckBoxMsg(row, 2705, kCurveBox, 9, 116, 226, 10);
  dlgEditBox(row, "", 1, kCurveEdit, 185, 130, 47, 12);
  dlgLabelMsg(row, 2530, 3, 0, 4, 131, 175, 8);
  dlgCheckBoxMsg(row, 2701, kPointsBox, 7, 147, 174, 10);
  dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kOkId, 75, 165, 40, 14);
  dlgPushButtonMsg(row, kDlgCancelMessage, 0, kCancelId, 125, 165, 40, 14);

  dlgSetCheck(row, kThickBox, s.thickLinesOn == 1 ? 1 : 0);
  showReal(row, kThickEdit, s.thickLines);
  // A stored value other than 1 shows as the second radio button, and OK then stores it as 2.
  dlgSetRadio(row, kDimensionsGroup, s.dimensions == 1 ? kDimensions1Radio : kDimensions2Radio);
  dlgSetCheck(row, kCurveBox, s.curveResolutionOn == 1 ? 1 : 0);
  showReal(row, kCurveEdit, s.curveResolution);
  dlgSetCheck(row, kPointsBox, bitOf(s.bits, kPointsBit));
  dlgShow(row, 1);
  dlgSetFocus(row, kDlgPushButton, kOkId);

  // accept writes into s field by field, so a refused OK can leave some new values behind. If the
  // thickness passes, the resolution is refused and the user then cancels, this copy brings the
  // old thickness back.
  const Settings opened = s;
  const auto accept = [&] {
    s.thickLinesOn = checked(row, kThickBox);
    s.curveResolutionOn = checked(row, kCurveBox);
    // A number is read only while its box is checked; otherwise its text is ignored and the stored
    // number stays.
    if (s.thickLinesOn == 1 &&
        !checkRealField(row, kThickEdit, s.thickLines, kLeastThick, kMostThick))
      return false;
    if (s.curveResolutionOn == 1 &&
        !checkRealField(row, kCurveEdit, s.curveResolution, kLeastResolution, kMostResolution))
      return false;
    s.dimensions = checked(row, kDimensions1Radio) == 1 ? 1 : 2;
    setBit(s.bits, kPointsBit, checked(row, kPointsBox));
    return true;
  };
  // No event needs handling here: nextEvent has already recorded the check box clicks.
  if (!runUntilAccepted(
          row, [](int) {}, accept))
    s = opened;
}

// The decimal places come first because they are the only value that can refuse OK, so a refusal
// leaves the other settings unwritten. The version is not read here, since the list's events have
// already put it into s.
bool accept(int row, Settings& s) {
  if (Dwg_File_Kind == 1 &&
      !checkWholeField(row, kDecimalPlacesEdit, s.decimalPlaces, kLeastDecimals, kMostDecimals))
    return false;
  setBit(s.bits, kFilter2DBit, checked(row, kFilter2DBox));
  setBit(s.bits, kLinetypesBit, checked(row, kLinetypesBox));
  for (const Flag_Box& f : kFlagBoxes) s.*f.flag = checked(row, f.id);
  return true;
}

}  // namespace

// Works on a local copy that reaches the exchange settings only when the answer is 0. A dialog
// that could not be created ends like a cancelled one, with answer -1.
void dlgDwgExportOptions(int& answer) {
  Settings s;
  wdwg_get_settings(s);
  const int row = build(s);
  const auto onEvent = [&](int id) {
    if (id == kVersionList) {
      const int entry = dlgComboSelection(row, kDlgCombo, kVersionList);
      // Selecting entry 1 gives code 5, which enables the line types box on the next line. An
      // entry outside the list leaves the version as it was.
      if (entry >= 0 && entry < kVersions) s.acadver = entry + kFirstVersionCode;
      linetypesBoxFor(row, s.acadver);
    }
    // The sub-dialog edits the same local copy, so values accepted there are still dropped when
    // the main dialog is cancelled.
    if (id == kMoreButton) more(s);
  };
  answer = optionsAnswer(runUntilAccepted(row, onEvent, [&] { return accept(row, s); }));
  if (answer == 0) wdwg_set_settings(s);
}
