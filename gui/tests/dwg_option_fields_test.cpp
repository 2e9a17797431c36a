// The number fields of the DXF/DWG option dialogs: each range refused with
// its notice and the stored value shown again, text that does not read as a
// number put back without a word, the bounds themselves accepted.
#include <vector>

#include "gui/tests/dwg_options_fixture.h"

namespace {

namespace D = yv::dwg_options;
using guitest::DwgOptions;
using yv::test::clickInDialog;
using yv::test::lookAtDialog;
using yv::test::typeInDialog;

// Which dialog holds the field; Chaining and ExportMore are sub-dialogs and need one more click to
// open and one more to close.
enum class Where { Import, Chaining, Export, ExportMore };

// One entry typed into one field. A filled rangeLine goes with a filled shownAgain, because a
// value that draws a notice is also refused.
struct Field_Case {
  const char* what;
  Where where;
  int edit;
  const char* typed;
  const char* shownAgain;  // the stored value, "" when the typed value is taken
  const char* rangeLine;   // "" when no notice is due
  // Picks the first line of the notice: message 2672 for a real number, 2668 for a whole one.
  bool real;
};

// Text that does not fit the number type counts as unreadable, not as out of range: the twenty
// nines for the chain count and 1e999 for the curve resolution are put back without a notice.
// Chain count 10 and decimal places 6 come from the defaults of the settings structs, so changing
// those defaults breaks these rows.
const Field_Case kCases[] = {
    {"tolerance above its range", Where::Import, D::kToleranceEdit, "0.01", "0.0005",
     "Allowed range: 1e-06 to 0.001", true},
    {"tolerance below its range", Where::Import, D::kToleranceEdit, "0.0000001", "0.0005",
     "Allowed range: 1e-06 to 0.001", true},
    {"tolerance unreadable", Where::Import, D::kToleranceEdit, "small", "0.0005", "", true},
    {"tolerance empty", Where::Import, D::kToleranceEdit, "", "0.0005", "", true},
    {"tolerance at its bound", Where::Import, D::kToleranceEdit, "0.001", "", "", true},
    {"dimension places above", Where::Import, D::kDimPlacesEdit, "7", "2", "Allowed range: -3 to 6",
     false},
    {"dimension places below", Where::Import, D::kDimPlacesEdit, "-4", "2",
     "Allowed range: -3 to 6", false},
    {"dimension places not whole", Where::Import, D::kDimPlacesEdit, "2.5", "2", "", false},
    {"dimension places at the bound", Where::Import, D::kDimPlacesEdit, "-3", "", "", false},
    {"chain count below", Where::Chaining, D::kChainCountEdit, "1", "10", "Allowed range: 2 to 20",
     false},
    {"chain count above", Where::Chaining, D::kChainCountEdit, "21", "10", "Allowed range: 2 to 20",
     false},
    {"chain count huge", Where::Chaining, D::kChainCountEdit, "99999999999999999999", "10", "",
     false},
    {"chain tolerance above", Where::Chaining, D::kChainToleranceEdit, "1.5", "0.00001",
     "Allowed range: 1e-06 to 1", true},
    {"decimal places above", Where::Export, D::kDecimalPlacesEdit, "17", "6",
     "Allowed range: 0 to 16", false},
    {"decimal places below", Where::Export, D::kDecimalPlacesEdit, "-1", "6",
     "Allowed range: 0 to 16", false},
    {"decimal places at the bound", Where::Export, D::kDecimalPlacesEdit, "0", "", "", false},
    {"thick line width below", Where::ExportMore, D::kThickEdit, "0.05", "1",
     "Allowed range: 0.1 to 100", true},
    {"thick line width above", Where::ExportMore, D::kThickEdit, "100.5", "1",
     "Allowed range: 0.1 to 100", true},
    {"curve resolution zero", Where::ExportMore, D::kCurveEdit, "0", "0.01",
     "Allowed range: 1e-06 to 1e+07", true},
    {"curve resolution unreadable", Where::ExportMore, D::kCurveEdit, "1e999", "0.01", "", true},
};

class DwgOptionFields : public DwgOptions {
 protected:
  // The base SetUp has to come first, since it stores default settings that would overwrite the
  // ones made here.
  void SetUp() override {
    DwgOptions::SetUp();
    startSettings();
  }
  // The stored values every case starts from.
  static void startSettings() {
    Dwg_Import_Dialog_Settings in;
    in.tolerance = 0.0005;
    in.defaultDimPlaces = 2;
    in.chainTolerance = 0.00001;
    rdwg_settings_set(in);
    Dwg_Export_Dialog_Settings out;
    out.thickLinesOn = 1;
    out.thickLines = 1.0;
    // The curve resolution field is read only while this is on; with it off, the bad values in the
    // table would pass unnoticed.
    out.curveResolutionOn = 1;
    out.curveResolution = 0.01;
    wdwg_set_settings(out);
  }
};

TEST_F(DwgOptionFields, EachFieldIsCheckedAgainstItsRange) {
  for (const Field_Case& c : kCases) {
    // Each case must start without old notices, as exactly one or none is expected below, and
    // without steps left from the case before.
    clearAnswers();
    startSettings();
    const Dwg_Import_Dialog_Settings importBefore = importSettings();
    const Dwg_Export_Dialog_Settings exportBefore = exportSettings();
    const bool sub = c.where == Where::Chaining || c.where == Where::ExportMore;
    const bool refused = *c.shownAgain != '\0';
    if (sub) clickInDialog(c.where == Where::Chaining ? D::kChainingButton : D::kMoreButton);
    typeInDialog(c.edit, c.typed);
    // The box has to be answered only when a notice is due; the answer is queued ahead of the OK
    // that brings it up.
    if (*c.rangeLine != '\0') yv::test::answerDialogBox(kDlgOkId);
    clickInDialog(D::kOkId);
    // A refused OK leaves the dialog open, so it is looked at and then cancelled, sub-dialog
    // first. An accepted OK in a sub-dialog closes just that one, and the main dialog needs its
    // own OK. An accepted field of a main dialog needs no further step.
    if (refused) {
      lookAtDialog([&](int row) {
        EXPECT_EQ(fieldText(row, c.edit), c.shownAgain) << c.what << ": the dialog stays";
      });
      if (sub) clickInDialog(D::kCancelId);
      clickInDialog(D::kCancelId);
    } else if (sub) {
      clickInDialog(D::kOkId);
    }
    const bool import = c.where == Where::Import || c.where == Where::Chaining;
    const int answer = import ? runImport() : runExport();
    EXPECT_EQ(answer, refused ? -1 : 0) << c.what;
    if (*c.rangeLine != '\0') {
      ASSERT_EQ(yv::noticesShown().size(), 1u) << c.what;
      const yv::Notice& n = yv::noticesShown()[0];
      EXPECT_EQ(n.title, yv::messageUsed(2669)) << c.what;
      EXPECT_EQ(n.lines,
                (std::vector<std::string>{yv::messageUsed(c.real ? 2672 : 2668), c.rangeLine}))
          << c.what;
    } else {
      EXPECT_TRUE(yv::noticesShown().empty()) << c.what;
    }
    // Both structs are compared whichever dialog ran, so a refused value must not reach the other
    // one's settings either.
    if (refused) {
      EXPECT_EQ(importSettings(), importBefore) << c.what;
      EXPECT_EQ(exportSettings(), exportBefore) << c.what;
    }
  }
}

// Every value typed here is a bound of its range: lower for tolerance, thick line width, upper for
// the others. The text with blanks around the 6 must still read as a number.
TEST_F(DwgOptionFields, AcceptedValuesAreHandedBack) {
  typeInDialog(D::kToleranceEdit, "0.000001");
  typeInDialog(D::kDimPlacesEdit, " 6 ");
  clickInDialog(D::kChainingButton);
  typeInDialog(D::kChainCountEdit, "20");
  typeInDialog(D::kChainToleranceEdit, "1.0");
  clickInDialog(D::kOkId);
  clickInDialog(D::kOkId);
  ASSERT_EQ(runImport(), 0);
  // Exact comparison of doubles is intended: the typed text has to give the same value as the
  // literal in the code.
  EXPECT_EQ(importSettings().tolerance, 1e-6);
  EXPECT_EQ(importSettings().defaultDimPlaces, 6);
  EXPECT_EQ(importSettings().chainCount, 20);
  EXPECT_EQ(importSettings().chainTolerance, 1.0);

  clickInDialog(D::kMoreButton);
  typeInDialog(D::kThickEdit, "0.1");
  typeInDialog(D::kCurveEdit, "10000000");
  clickInDialog(D::kOkId);
  typeInDialog(D::kDecimalPlacesEdit, "16");
  clickInDialog(D::kOkId);
  ASSERT_EQ(runExport(), 0);
  EXPECT_EQ(exportSettings().thickLines, 0.1);
  EXPECT_EQ(exportSettings().curveResolution, 10000000.0);
  EXPECT_EQ(exportSettings().decimalPlaces, 16);
  // Covers both runs, because the notices are not cleared between the import and the export.
  EXPECT_TRUE(yv::noticesShown().empty());
}

}  // namespace
