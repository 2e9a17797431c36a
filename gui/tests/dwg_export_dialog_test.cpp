// The DXF/DWG export options dialog: every setting shown and handed back for
// DXF and DWG, the version list switching the line-type box, and the export
// sub-dialog's Cancel.
#include "gui/tests/dwg_options_fixture.h"

namespace {

namespace D = yv::dwg_options;
using guitest::DwgOptions;
using yv::test::clickInDialog;
using yv::test::lookAtDialog;
using yv::test::selectInDialog;
using yv::test::typeInDialog;

// The starting state for most of the export tests. Where it differs from secondSettings a test can
// tell a control that works from one that is ignored; curveResolution is 0.5 in both, because
// switching curve resolution off leaves the stored number as it was.
Dwg_Export_Dialog_Settings firstSettings() {
  Dwg_Export_Dialog_Settings s;
  s.bits = 5;  // 2D filter, line types
  s.acadver = 7;
  s.dimensions = 1;
  s.decimalPlaces = 3;
  s.curveResolutionOn = 1;
  s.curveResolution = 0.5;
  s.thickLinesOn = 0;
  // Shown in its field even while thick lines are off, so the tests expect the text 2 for this
  // state.
  s.thickLines = 2.0;
  s.ignorePenOffEntities = 1;
  s.ignoreLayerOffEntities = 0;
  s.saveDefaults = 0;
  return s;
}
// The state ExportHandsEveryChangeBack has to reach from firstSettings by clicks and typing alone,
// so a value changed here needs a matching scripted step there.
Dwg_Export_Dialog_Settings secondSettings() {
  Dwg_Export_Dialog_Settings s;
  s.bits = 2;  // points
  s.acadver = 11;
  s.dimensions = 2;
  s.decimalPlaces = 16;
  s.curveResolutionOn = 0;
  s.curveResolution = 0.5;
  s.thickLinesOn = 1;
  s.thickLines = 4.0;
  s.ignorePenOffEntities = 0;
  s.ignoreLayerOffEntities = 1;
  s.saveDefaults = 1;
  return s;
}

// The check state expected of one control, 1 or 0, under firstSettings and under secondSettings.
struct Shown_Box {
  int id;
  int first, second;
};
constexpr Shown_Box kMainBoxes[] = {{D::kFilter2DBox, 1, 0},
                                    {D::kPenOffBox, 1, 0},
                                    {D::kLayerOffBox, 0, 1},
                                    {D::kLinetypesBox, 1, 0},
                                    {D::kSaveDefaultsBox, 0, 1}};
// These controls belong to the sub-dialog, so a look at them has to be queued after the click on
// kMoreButton.
constexpr Shown_Box kMoreBoxes[] = {{D::kThickBox, 0, 1},
                                    {D::kCurveBox, 1, 0},
                                    {D::kPointsBox, 0, 1},
                                    {D::kDimensions1Radio, 1, 0},
                                    {D::kDimensions2Radio, 0, 1}};

// The steps are queued first and play back while runExport has the dialog up. The lambdas
// therefore run inside that call, within the same loop pass, and may refer to c.
TEST_F(DwgOptions, ExportShowsEverySetting) {
  struct Case {
    Dwg_Export_Dialog_Settings settings;
    bool second;
    const char *places, *thick, *curve;
    int entry;
  };
  // The last number is the list entry, which is the version code less 4: code 7 is entry 3 and
  // code 11 is entry 7.
  const Case cases[] = {{firstSettings(), false, "3", "2", "0.5", 3},
                        {secondSettings(), true, "16", "4", "0.5", 7}};
  for (const Case& c : cases) {
    wdwg_set_settings(c.settings);
    lookAtDialog([&](int row) {
      for (const Shown_Box& b : kMainBoxes)
        EXPECT_EQ(dlgCheckState(row, b.id), c.second ? b.second : b.first) << "box " << b.id;
      EXPECT_EQ(fieldText(row, D::kDecimalPlacesEdit), c.places);
      EXPECT_EQ(dlgComboSelection(row, kDlgCombo, D::kVersionList), c.entry);
    });
    clickInDialog(D::kMoreButton);
    lookAtDialog([&](int row) {
      for (const Shown_Box& b : kMoreBoxes)
        EXPECT_EQ(dlgCheckState(row, b.id), c.second ? b.second : b.first) << "box " << b.id;
      EXPECT_EQ(fieldText(row, D::kThickEdit), c.thick);
      EXPECT_EQ(fieldText(row, D::kCurveEdit), c.curve);
    });
    // The first Cancel closes the sub-dialog, the second the main dialog, which then answers -1.
    clickInDialog(D::kCancelId);
    clickInDialog(D::kCancelId);
    EXPECT_EQ(runExport(), -1);
    EXPECT_EQ(exportSettings(), c.settings);
    EXPECT_EQ(messageLines(D::kCancelledMessage), 1);
    // Without this the cancel line of the first case would be counted again in the second.
    yv::clearTextWindowLines();
  }
}

// Each click flips a box from its state in firstSettings. The bits go from 5 to 2 that way: 2D
// filter and line types are cleared, points is set.
TEST_F(DwgOptions, ExportHandsEveryChangeBack) {
  wdwg_set_settings(firstSettings());
  for (int id :
       {D::kFilter2DBox, D::kPenOffBox, D::kLayerOffBox, D::kLinetypesBox, D::kSaveDefaultsBox})
    clickInDialog(id);
  typeInDialog(D::kDecimalPlacesEdit, "16");
  selectInDialog(D::kVersionList, 7);
  clickInDialog(D::kMoreButton);
  for (int id : {D::kThickBox, D::kCurveBox, D::kPointsBox, D::kDimensions2Radio})
    clickInDialog(id);
  typeInDialog(D::kThickEdit, "4");
  // Above the upper limit of 1e7, so the OK would be refused if the field were read; the stored
  // 0.5 comes back instead.
  typeInDialog(D::kCurveEdit, "1e9");  // not read while curve resolution is off
  clickInDialog(D::kOkId);
  clickInDialog(D::kOkId);
  EXPECT_EQ(runExport(), 0);
  EXPECT_EQ(exportSettings(), secondSettings());
}

TEST_F(DwgOptions, DwgExportHasNoDecimalPlaces) {
  // Kind 0 is DWG. It has to be set before the dialog runs, and TearDown puts 1 back for the next
  // test.
  Dwg_File_Kind = 0;
  Dwg_Export_Dialog_Settings s = firstSettings();
  s.decimalPlaces = 99;  // out of range, but a DWG export never reads it
  wdwg_set_settings(s);
  lookAtDialog([](int row) {
    EXPECT_EQ(dlgFindControl(row, kDlgEdit, D::kDecimalPlacesEdit), kDlgNoSuchId);
    char title[80] = {};
    dlgGetText(row, 0, title, 79);
    EXPECT_EQ(std::string(title), yv::messageUsed(2698));
  });
  clickInDialog(D::kOkId);
  EXPECT_EQ(runExport(), 0);
  EXPECT_EQ(exportSettings(), s);
  EXPECT_TRUE(yv::noticesShown().empty());
}

// Entry e of the list is version code e + 4; line types are offered from
// code 5 on. A stored code the list does not hold shows, and goes back, as
// the first entry.
TEST_F(DwgOptions, TheVersionListSwitchesTheLineTypeBox) {
  struct Case {
    int stored;
    int shownEntry;
    bool boxAtStart;
    int chosen;  // -1: no choice
    int handedBack;
    bool boxAfter;
  };
  // In the first row code 7 shows as entry 3 with the box enabled, and choosing entry 0 hands back
  // code 4 and disables it. Code 13 would need entry 9, which the list lacks, so entry 0 is shown
  // and a plain OK turns 13 into 4.
  const Case cases[] = {
      {7, 3, true, 0, 4, false},    {4, 0, false, 1, 5, true},   {11, 7, true, -1, 11, true},
      {5, 1, true, 7, 11, true},    {12, 8, true, -1, 12, true}, {4, 0, false, 8, 12, true},
      {13, 0, false, -1, 4, false}, {3, 0, false, 6, 10, true},
  };
  for (const Case& c : cases) {
    Dwg_Export_Dialog_Settings s;
    s.acadver = c.stored;
    wdwg_set_settings(s);
    lookAtDialog([&](int row) {
      EXPECT_EQ(dlgComboSelection(row, kDlgCombo, D::kVersionList), c.shownEntry) << c.stored;
      EXPECT_EQ(enabled(row, kDlgCheckBox, D::kLinetypesBox), c.boxAtStart) << c.stored;
    });
    if (c.chosen >= 0) selectInDialog(D::kVersionList, c.chosen);
    lookAtDialog([&](int row) {
      EXPECT_EQ(enabled(row, kDlgCheckBox, D::kLinetypesBox), c.boxAfter) << c.stored;
    });
    clickInDialog(D::kOkId);
    EXPECT_EQ(runExport(), 0);
    EXPECT_EQ(exportSettings().acadver, c.handedBack) << c.stored;
  }
}

TEST_F(DwgOptions, ExportSubDialogCancelRestoresItsValues) {
  wdwg_set_settings(firstSettings());
  clickInDialog(D::kMoreButton);
  for (int id : {D::kThickBox, D::kCurveBox, D::kPointsBox, D::kDimensions2Radio})
    clickInDialog(id);
  typeInDialog(D::kThickEdit, "50");
  typeInDialog(D::kCurveEdit, "2");
  // Cancel has to drop the four clicks and both typed numbers, although 50 and 2 lie within their
  // ranges.
  clickInDialog(D::kCancelId);
  clickInDialog(D::kMoreButton);
  lookAtDialog([](int row) {
    for (const Shown_Box& b : kMoreBoxes) EXPECT_EQ(dlgCheckState(row, b.id), b.first) << b.id;
    EXPECT_EQ(fieldText(row, D::kThickEdit), "2");
    EXPECT_EQ(fieldText(row, D::kCurveEdit), "0.5");
  });
  // Closes the reopened sub-dialog; the OK after it goes to the main dialog and hands the settings
  // back.
  clickInDialog(kDlgCancelId);
  clickInDialog(D::kOkId);
  EXPECT_EQ(runExport(), 0);
  EXPECT_EQ(exportSettings(), firstSettings());
}

// The DXF export dialog drawn headless (data/dwg_export_dialog.png;
// YV_UPDATE_REFERENCES=1 writes it anew).
TEST_F(DwgOptions, TheExportDialogLooksAsTheReference) {
  // The picture depends on these settings and on file kind 1 from SetUp, so changing firstSettings
  // also calls for a new reference.
  wdwg_set_settings(firstSettings());
  EXPECT_EQ(pictureDifference("dwg_export_dialog.png", runExport), "");
}

}  // namespace
