// The DXF/DWG import options dialog: every setting shown and handed back,
// Cancel leaving them, the space check, the three-way symbol boxes and the
// chaining sub-dialog's Cancel.
#include <vector>

#include "gui/tests/dwg_options_fixture.h"

namespace {

namespace D = yv::dwg_options;
using guitest::DwgOptions;
using yv::test::clickInDialog;
using yv::test::lookAtDialog;
using yv::test::typeInDialog;

// Two sets of settings that differ in every value the dialog shows.
Dwg_Import_Dialog_Settings firstSettings() {
  // The two coded choices read as follows: createSymbolsFromAttribs is 0 for none, 1 for all
  // attributes and 2 for the visible ones; spaces is 1 for paper space and 2 for model space.
  Dwg_Import_Dialog_Settings s;
  s.bits = 5;  // insert pen, one sub-drawing per viewport
  s.dontTransFrozenEnts = 1;
  s.checkDoublePoints = 0;
  s.scale = 2.5;
  s.tolerance = 0.0005;
  s.chainOn = 1;
  s.chainCount = 12;
  s.chainTolerance = 0.25;
  s.createNgasFromAttribs = 0;
  s.createSymbolsFromAttribs = 1;
  s.useDimBlocks = 1;
  s.keepAttachedLinetypes = 1;
  s.spaces = 1;  // paper space only
  s.saveDefaults = 0;
  s.defaultDimPlaces = -2;
  return s;
}
// scale and keepAttachedLinetypes are left at the struct's defaults, because the dialog only
// passes them through. A test that edits firstSettings into this state has to put those two back
// in its expected value.
Dwg_Import_Dialog_Settings secondSettings() {
  Dwg_Import_Dialog_Settings s;
  s.bits = 2;  // offset
  s.dontTransFrozenEnts = 0;
  s.checkDoublePoints = 1;
  s.tolerance = 0.00001;
  s.chainOn = 0;
  s.chainCount = 3;
  s.chainTolerance = 0.5;
  s.createNgasFromAttribs = 1;
  s.createSymbolsFromAttribs = 2;
  s.useDimBlocks = 0;
  s.spaces = 2;  // model space only
  s.saveDefaults = 1;
  s.defaultDimPlaces = 5;
  return s;
}

struct Shown_Box {
  int id;
  int first, second;  // checked (1) for the first and the second settings
};
// kNoDoublePointCheckBox is the reverse of its setting: checkDoublePoints 0 shows as ticked. The
// two symbol boxes, the two space boxes and the two dimension radios each show one setting through
// a pair of controls.
constexpr Shown_Box kShownBoxes[] = {{D::kNoDoublePointCheckBox, 1, 0},
                                     {D::kNgaBox, 0, 1},
                                     {D::kAllAttributeSymbolsBox, 1, 0},
                                     {D::kVisibleAttributeSymbolsBox, 0, 1},
                                     {D::kModelSpaceBox, 0, 1},
                                     {D::kPaperSpaceBox, 1, 0},
                                     {D::kFrozenBox, 1, 0},
                                     {D::kInsertPenBox, 1, 0},
                                     {D::kOffsetBox, 0, 1},
                                     {D::kViewportSubdBox, 1, 0},
                                     {D::kSaveDefaultsBox, 0, 1},
                                     {D::kDimBlocksRadio, 1, 0},
                                     {D::kDimLinesRadio, 0, 1}};

TEST_F(DwgOptions, ImportShowsEverySetting) {
  struct Case {
    Dwg_Import_Dialog_Settings settings;
    bool second;
    const char *tolerance, *places, *chainCount, *chainTolerance;
    int chainBox;
  };
  // The texts pin the number format too: 0.00001 has to appear in plain decimals, not with an
  // exponent. The chain count and tolerance are shown even when chaining is off, as in the second
  // case.
  const Case cases[] = {{firstSettings(), false, "0.0005", "-2", "12", "0.25", 1},
                        {secondSettings(), true, "0.00001", "5", "3", "0.5", 0}};
  for (const Case& c : cases) {
    rdwg_settings_set(c.settings);
    lookAtDialog([&](int row) {
      for (const Shown_Box& b : kShownBoxes)
        EXPECT_EQ(dlgCheckState(row, b.id), c.second ? b.second : b.first) << "box " << b.id;
      EXPECT_EQ(fieldText(row, D::kToleranceEdit), c.tolerance);
      EXPECT_EQ(fieldText(row, D::kDimPlacesEdit), c.places);
    });
    clickInDialog(D::kChainingButton);
    // Queued after the click on kChainingButton, so row here is the sub-dialog's and not the main
    // dialog's.
    lookAtDialog([&](int row) {
      EXPECT_EQ(dlgCheckState(row, D::kChainBox), c.chainBox);
      EXPECT_EQ(fieldText(row, D::kChainCountEdit), c.chainCount);
      EXPECT_EQ(fieldText(row, D::kChainToleranceEdit), c.chainTolerance);
    });
    clickInDialog(D::kCancelId);
    clickInDialog(D::kCancelId);
    EXPECT_EQ(runImport(), -1);
    // Compares the whole struct, so it also covers scale and keepAttachedLinetypes, which no look
    // above checks.
    EXPECT_EQ(importSettings(), c.settings) << "Cancel leaves the settings";
  }
}

TEST_F(DwgOptions, ImportHandsEveryChangeBack) {
  rdwg_settings_set(firstSettings());
  // One click per control is enough, since a box flips and a radio takes over from its partner.
  // kAllAttributeSymbolsBox is not clicked: ticking the visible box moves the setting from 1 to 2
  // and clears the other. Model space is ticked before paper space is cleared, and the result is
  // spaces 2.
  for (int id : {D::kNoDoublePointCheckBox, D::kNgaBox, D::kVisibleAttributeSymbolsBox,
                 D::kModelSpaceBox, D::kPaperSpaceBox, D::kFrozenBox, D::kInsertPenBox,
                 D::kOffsetBox, D::kViewportSubdBox, D::kSaveDefaultsBox, D::kDimLinesRadio})
    clickInDialog(id);
  typeInDialog(D::kToleranceEdit, "0.00001");
  typeInDialog(D::kDimPlacesEdit, "5");
  clickInDialog(D::kChainingButton);
  // Turns chaining off before the count is typed, so the 3 is dropped and the stored 12 and 0.25
  // stay as they were.
  clickInDialog(D::kChainBox);
  typeInDialog(D::kChainCountEdit, "3");  // not read while chaining is off
  clickInDialog(D::kOkId);
  clickInDialog(D::kOkId);
  EXPECT_EQ(runImport(), 0);
  // secondSettings holds the state after the clicks; the four values set next are those that the
  // dialog must hand back unchanged from firstSettings.
  Dwg_Import_Dialog_Settings expected = secondSettings();
  expected.scale = 2.5;  // passed through
  expected.keepAttachedLinetypes = 1;
  expected.chainCount = 12;
  expected.chainTolerance = 0.25;
  EXPECT_EQ(importSettings(), expected);
  EXPECT_EQ(messageLines(D::kCancelledMessage), 0);
}

TEST_F(DwgOptions, ImportCancelTellsTheMessageWindow) {
  const Dwg_Import_Dialog_Settings before = firstSettings();
  rdwg_settings_set(before);
  // Both the dialog's own Cancel button and the cancel of the event wait have to discard the edits
  // and write exactly one line. The lines are cleared on each pass so that the count starts from
  // zero.
  for (int cancel : {D::kCancelId, kDlgCancelId}) {
    yv::clearTextWindowLines();
    clickInDialog(D::kInsertPenBox);
    typeInDialog(D::kToleranceEdit, "0.0001");
    clickInDialog(cancel);
    EXPECT_EQ(runImport(), -1) << cancel;
    EXPECT_EQ(importSettings(), before) << cancel;
    EXPECT_EQ(messageLines(D::kCancelledMessage), 1) << cancel;
  }
}

TEST_F(DwgOptions, ImportNeedsModelOrPaperSpace) {
  clickInDialog(D::kModelSpaceBox);  // the defaults: model space only
  // The answer to the notice must be queued before the OK that raises it. kDlgOkId answers the
  // message box, while D::kOkId is the button of the options dialog.
  yv::test::answerDialogBox(kDlgOkId);
  clickInDialog(D::kOkId);
  lookAtDialog([](int row) {
    // Guards the access to element 0 below. Inside a lambda a failed ASSERT leaves only the
    // lambda, so the remaining steps still play.
    ASSERT_EQ(yv::noticesShown().size(), 1u) << "refused while the dialog stays";
    const yv::Notice& n = yv::noticesShown()[0];
    EXPECT_EQ(n.title, yv::messageUsed(2669));
    EXPECT_EQ(n.lines, (std::vector<std::string>{yv::messageUsed(2695), yv::messageUsed(2696)}));
    EXPECT_EQ(dlgCheckState(row, D::kModelSpaceBox), 0);
  });
  clickInDialog(D::kPaperSpaceBox);
  clickInDialog(D::kOkId);
  EXPECT_EQ(runImport(), 0);
  EXPECT_EQ(importSettings().spaces, 1);
  // Still one notice, so the second OK was accepted without another complaint.
  EXPECT_EQ(yv::noticesShown().size(), 1u);
}

TEST_F(DwgOptions, TheTwoSymbolBoxesAreOneThreeWaySetting) {
  struct Case {
    int start;
    std::vector<int> clicks;
    int result;
    int allShown, visibleShown;
  };
  // Clicking the box that is ticked goes back to 0, while clicking the other one moves the tick
  // across. The last row does both clicks in turn: 0 becomes 1, then 2, and only the visible box
  // stays ticked.
  const Case cases[] = {
      {0, {D::kAllAttributeSymbolsBox}, 1, 1, 0},
      {0, {D::kVisibleAttributeSymbolsBox}, 2, 0, 1},
      {1, {D::kVisibleAttributeSymbolsBox}, 2, 0, 1},
      {2, {D::kAllAttributeSymbolsBox}, 1, 1, 0},
      {1, {D::kAllAttributeSymbolsBox}, 0, 0, 0},
      {2, {D::kVisibleAttributeSymbolsBox}, 0, 0, 0},
      {0, {D::kAllAttributeSymbolsBox, D::kVisibleAttributeSymbolsBox}, 2, 0, 1},
  };
  for (const Case& c : cases) {
    Dwg_Import_Dialog_Settings s;
    s.createSymbolsFromAttribs = c.start;
    rdwg_settings_set(s);
    for (int id : c.clicks) clickInDialog(id);
    lookAtDialog([&](int row) {
      EXPECT_EQ(dlgCheckState(row, D::kAllAttributeSymbolsBox), c.allShown) << c.start;
      EXPECT_EQ(dlgCheckState(row, D::kVisibleAttributeSymbolsBox), c.visibleShown) << c.start;
    });
    clickInDialog(D::kOkId);
    EXPECT_EQ(runImport(), 0);
    EXPECT_EQ(importSettings().createSymbolsFromAttribs, c.result) << c.start;
  }
}

TEST_F(DwgOptions, ChainingCancelRestoresItsThreeValues) {
  rdwg_settings_set(firstSettings());
  // Accepted once, then changed again and cancelled: the accepted values stay.
  clickInDialog(D::kChainingButton);
  // Becomes the value to fall back on once the sub-dialog's OK is clicked: the later Cancel has to
  // return to 7, not to the 12 the main dialog was opened with.
  typeInDialog(D::kChainCountEdit, "7");
  clickInDialog(D::kOkId);
  clickInDialog(D::kChainingButton);
  clickInDialog(D::kChainBox);
  typeInDialog(D::kChainCountEdit, "20");
  typeInDialog(D::kChainToleranceEdit, "0.75");
  clickInDialog(D::kCancelId);
  clickInDialog(D::kChainingButton);
  lookAtDialog([](int row) {
    EXPECT_EQ(dlgCheckState(row, D::kChainBox), 1);
    EXPECT_EQ(fieldText(row, D::kChainCountEdit), "7");
    EXPECT_EQ(fieldText(row, D::kChainToleranceEdit), "0.25");
  });
  clickInDialog(kDlgCancelId);  // the event wait's own cancel acts as Cancel
  clickInDialog(D::kOkId);
  EXPECT_EQ(runImport(), 0);
  Dwg_Import_Dialog_Settings expected = firstSettings();
  expected.chainCount = 7;
  EXPECT_EQ(importSettings(), expected);
}

TEST_F(DwgOptions, TheImportTitleNamesTheFileKind) {
  for (int kind : {0, 1}) {
    Dwg_File_Kind = kind;
    std::string title;
    // Runs only during runImport below, so title is filled by the time it is compared after that
    // call.
    lookAtDialog([&](int row) {
      char buffer[80] = {};
      dlgGetText(row, 0, buffer, 79);
      title = buffer;
    });
    clickInDialog(D::kCancelId);
    runImport();
    EXPECT_EQ(title, yv::messageUsed(kind == 1 ? 2674 : 2673));
  }
}

// The DXF import dialog drawn headless (data/dwg_import_dialog.png;
// YV_UPDATE_REFERENCES=1 writes it anew).
TEST_F(DwgOptions, TheImportDialogLooksAsTheReference) {
  rdwg_settings_set(firstSettings());
  EXPECT_EQ(pictureDifference("dwg_import_dialog.png", runImport), "");
}

}  // namespace
