// The options dialog of the Bezier surfaces. It works on a copy of the
// flags; the step counts are stored as each one reads as valid.
#include <string>

#include "geometry/bezier_surfaces.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"

namespace {

using namespace yv::bezier;

// Catalogue messages of the captions.
constexpr int kTitle = 2608, kPatchGroup = 2616, kShowNet = 2611, kStepsGroup = 2613,
              kDrawLabel = 2614, kFacetLabel = 2615, kRotatedGroup = 2610, kShowAsGroup = 2612,
              kFullRadio = 2205, kProfileRadio = 2203, kAcceptCaption = 1551,
              kDefaultsCaption = 2609, kLeaveCaption = 1550;
constexpr int kWidth = 221, kHeight = 150;
// Four characters hold the largest valid count, 100, with one to spare, and Read_Bezier_Steps
// looks at no more than four.
constexpr int kFieldChars = 4;
constexpr int kEditW = 32, kEditH = 12, kButtonW = 40, kButtonH = 14, kLabelH = 8;
constexpr int kAutoWidth = -1;

void stepsField(int row, int id, int value, int x, int y) {
  dlgEditBox(row, std::to_string(value).c_str(), 1, id, x, y, kEditW, kEditH);
}

// The patch controls fill the left half and the rotated surface controls the right: 6 + 101 ends
// at 107, and 114 + 101 ends at 215 in a width of 221. Both halves share captions, so only the ids
// tell their widgets apart. The step fields start from Bezier_Options, but the switches start from
// the flags passed in.
void build(int row, int flags) {
  dlgGroupBoxMsg(row, kPatchGroup, 6, 6, 101, 73);
  dlgCheckBoxMsg(row, kShowNet, kDlgPatchNetBox, 12, 19, 40, 10);
  dlgGroupBoxMsg(row, kStepsGroup, 12, 31, 88, 42);
  dlgLabelMsg(row, kDrawLabel, 1, 0, 17, 45, kAutoWidth, kLabelH);
  stepsField(row, kDlgPatchDrawSteps, Bezier_Options.patch_draw_steps, 64, 43);
  dlgLabelMsg(row, kFacetLabel, 1, 0, 17, 59, kAutoWidth, kLabelH);
  stepsField(row, kDlgPatchFacetSteps, Bezier_Options.patch_facet_steps, 64, 57);

  dlgGroupBoxMsg(row, kRotatedGroup, 114, 6, 101, 119);
  dlgCheckBoxMsg(row, kShowNet, kDlgRotatedPolygonBox, 120, 19, 40, 10);
  dlgGroupBoxMsg(row, kShowAsGroup, 120, 31, 88, 40);
  dlgRadioButtonMsg(row, kFullRadio, kDlgRotatedRadioGroup, kDlgFullSurface, 126, 44, 39, 10);
  dlgRadioButtonMsg(row, kProfileRadio, kDlgRotatedRadioGroup, kDlgProfileOnly, 126, 56, 39, 10);
  dlgGroupBoxMsg(row, kStepsGroup, 120, 77, 88, 42);
  dlgLabelMsg(row, kDrawLabel, 1, 0, 125, 91, kAutoWidth, kLabelH);
  stepsField(row, kDlgRotatedDrawSteps, Bezier_Options.rotated_draw_steps, 172, 89);
  dlgLabelMsg(row, kFacetLabel, 1, 0, 125, 105, kAutoWidth, kLabelH);
  stepsField(row, kDlgRotatedFacetSteps, Bezier_Options.rotated_facet_steps, 172, 103);

  dlgPushButtonMsg(row, kAcceptCaption, kDlgButtonDefault, kDlgAccept, 62, 130, kButtonW, kButtonH);
  dlgPushButtonMsg(row, kDefaultsCaption, 0, kDlgDefaults, 11, 87, kButtonW, kButtonH);
  dlgPushButtonMsg(row, kLeaveCaption, 0, kDlgLeave, 118, 130, kButtonW, kButtonH);

  // A masked bit keeps its own value (kShowPatchNet gives 4), so it is reduced to 0 or 1 for the
  // check mark.
  dlgSetCheck(row, kDlgPatchNetBox, (flags & kShowPatchNet) ? 1 : 0);
  dlgSetCheck(row, kDlgRotatedPolygonBox, (flags & kShowRotatedPolygon) ? 1 : 0);
  dlgSetRadio(row, kDlgRotatedRadioGroup,
              (flags & kProfileOnly) ? kDlgProfileOnly : kDlgFullSurface);
}

// The four step fields as a new program has them; stored only on Accept.
void showDefaultSteps(int row) {
  // A default-built record carries the initial values of the header, so each field shows 6; the
  // switches and Bezier_Options stay as they are.
  const Bezier_Options_Record fresh;
  for (auto [id, steps] : {std::pair{kDlgPatchDrawSteps, fresh.patch_draw_steps},
                           {kDlgPatchFacetSteps, fresh.patch_facet_steps},
                           {kDlgRotatedDrawSteps, fresh.rotated_draw_steps},
                           {kDlgRotatedFacetSteps, fresh.rotated_facet_steps}})
    dlgSetText(row, id, std::to_string(steps).c_str());
}

// The buffer is zeroed and one char longer than the count asked for, which leaves room for the
// terminator; if nothing is written the result is an empty string, which Accept rejects.
std::string fieldText(int row, int id) {
  char buffer[kFieldChars + 1] = {};
  dlgGetText(row, id, buffer, kFieldChars);
  return buffer;
}

}  // namespace

// Returns 0 on Leave and Cancel, but an earlier Accept that stopped at a bad field has already
// stored the counts before it, and leaving does not take them back.
int Bezier_Options_Dialog() {
  int flags = Bezier_Options.flags;
  const int row =
      dlgCreateMsg(kTitle, kDlgAtCursor, kDlgAtCursor, kWidth, kHeight, nullptr, nullptr);
  // A negative row means there is no dialog, so there is nothing to destroy either.
  if (row < 0) return 0;
  build(row, flags);
  dlgShow(row, 1);
  int accepted = 0;
  for (bool done = false; !done;) {
    int value = 0, notification = 0;
    switch (yv::dialogWaitEvent(row, value, notification, kDlgCancelId)) {
      case kDlgPatchNetBox:
        // The flag and the mark must flip together, because the box is not read back on Accept.
        flags ^= kShowPatchNet;
        dlgToggleCheck(row, kDlgPatchNetBox);
        break;
      case kDlgRotatedPolygonBox:
        flags ^= kShowRotatedPolygon;
        dlgToggleCheck(row, kDlgRotatedPolygonBox);
        break;
      case kDlgRotatedRadioGroup:  // the value is the radio chosen
        // Two separate tests leave the flag alone when the value is neither of the radio ids.
        if (value == kDlgFullSurface) flags &= ~kProfileOnly;
        if (value == kDlgProfileOnly) flags |= kProfileOnly;
        break;
      case kDlgAccept: {
        // The order must match the fields array in acceptBezierOptions, since the texts are paired
        // with the counts by index alone.
        const std::string texts[4] = {
            fieldText(row, kDlgPatchDrawSteps), fieldText(row, kDlgPatchFacetSteps),
            fieldText(row, kDlgRotatedDrawSteps), fieldText(row, kDlgRotatedFacetSteps)};
        // When a text is rejected the loop goes on, so the dialog stays open with the typed texts
        // for correction.
        if (yv::acceptBezierOptions(texts, flags)) {
          accepted = 1;
          done = true;
        }
        break;
      }
      case kDlgDefaults: showDefaultSteps(row); break;
      case kDlgLeave:
      case kDlgCancelId: done = true; break;
      default: break;  // edit changes do nothing
    }
  }
  dlgDestroy(row);
  return accepted;
}
