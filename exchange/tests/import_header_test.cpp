/*
 * Opens drawings through the kit and checks the header values read from them, the presets for
 * missing or unusable values, the refusal of a damaged file and the noting of import paths. A path
 * goes into text slot 1, the open reports a status, and the header is then read into a local
 * record, with some values checked again in the shared Dwg_Header_State.
 * Dwg_Import_Paths.drawingOpen follows open and close, so the tests that loop over several
 * drawings close each one before opening the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "exchange/dwg_kit_frame.h"
#include "exchange/import_file.h"
#include "exchange/import_header_state.h"
#include "exchange/import_open.h"
#include "exchange/import_units.h"
#include "exchange/tests/import_fixture.h"

namespace {

class ImportHeader : public yv::test::ImportTest {
 protected:
  // The drawing is closed before the kit stops, and both happen before the base fixture deletes
  // the folder holding the file. This also covers a test that an ASSERT ended early with its
  // drawing still open.
  void TearDown() override {
    rdwg_close();
    dwg_kit_stop();
    ImportTest::TearDown();
  }
  // Opens the file through the kit as the import does; the status.
  int open(const std::string& path) {
    slots()[1] = path;
    // Starts at neither 0 nor -77, so an open that never sets the status fails the check.
    int status = 99;
    rwdg_open(status);
    return status;
  }
  int openText(const std::string& text) { return open(writeFile("h.dxf", text)); }
  // The variables must be whole pairs of code and value lines with a final newline, since ENDSEC
  // follows directly.
  static std::string header(const std::string& variables) {
    return "0\nSECTION\n2\nHEADER\n" + variables + "0\nENDSEC\n0\nEOF\n";
  }
};

TEST_F(ImportHeader, ValuesOfAnEzdxfDrawing) {
  for (const char* file : {"layers_ac1015.dxf", "layers_ac1009.dxf"}) {
    ASSERT_EQ(open(std::string(YV_TEST_DATA) + "/" + file), 0) << file;
    EXPECT_EQ(Dwg_Import_Paths.drawingOpen, 1);
    Dwg_Header_Values h;
    rdwg_read_header(h);
    // The std::string makes this compare characters; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(h.releaseCode, std::string(file) == "layers_ac1015.dxf" ? 7 : 4) << file;
    // ezdxf writes the extents as unknown (inverted, 1e20 and -1e20).
    EXPECT_DOUBLE_EQ(h.extMin[0], 1e20);
    EXPECT_DOUBLE_EQ(h.extMax[1], -1e20);
    EXPECT_EQ(h.limitsGiven, 1);
    EXPECT_DOUBLE_EQ(h.limMax[0], 420.0);
    EXPECT_DOUBLE_EQ(h.ltScale, 2.5);
    EXPECT_DOUBLE_EQ(h.textSize, 3.5);
    EXPECT_DOUBLE_EQ(h.insBase[2], 3.0);
    // The inverted extents give no usable span, so this is the same 100 as for a header without
    // extents.
    EXPECT_DOUBLE_EQ(h.largestSpan, 100.0);
    EXPECT_STREQ(h.currentLayer, "WALLS");
    EXPECT_DOUBLE_EQ(h.directionAngle, 0.0);
    EXPECT_STREQ(Dwg_Header_State.currentLayer, "WALLS");
    EXPECT_DOUBLE_EQ(Dwg_Header_State.ltScale, 2.5);
    rdwg_close();
    EXPECT_EQ(Dwg_Import_Paths.drawingOpen, 0);
  }
}

TEST_F(ImportHeader, LimitsEqualToExtentsAreNotGiven) {
  // The limits differ from the extents by 0.00005 and 0.00004, so the comparison needs a
  // tolerance; an exact one would report them as given.
  ASSERT_EQ(openText(header("9\n$EXTMIN\n10\n0.0\n20\n0.0\n30\n0.0\n9\n$EXTMAX\n10\n50.0\n20\n"
                            "30.0\n30\n0.0\n9\n$LIMMIN\n10\n0.00005\n20\n0.0\n9\n$LIMMAX\n10\n"
                            "50.00004\n20\n30.0\n")),
            0);
  Dwg_Header_Values h;
  rdwg_read_header(h);
  EXPECT_EQ(h.limitsGiven, 0);
  EXPECT_EQ(h.paperLimitsGiven, 0);
  EXPECT_DOUBLE_EQ(h.pLimMax[0], 12.0);
  EXPECT_DOUBLE_EQ(h.pLimMax[1], 9.0);
  // The larger side counts: 50 in x against 30 in y.
  EXPECT_DOUBLE_EQ(h.largestSpan, 50.0);
}

TEST_F(ImportHeader, PresetsForAHeaderWithoutValues) {
  // Both values are present but not positive, and the presets 1.0 and 0.2 replace them.
  ASSERT_EQ(openText(header("9\n$LTSCALE\n40\n0.0\n9\n$TEXTSIZE\n40\n-1.0\n")), 0);
  Dwg_Header_Values h;
  rdwg_read_header(h);
  EXPECT_EQ(h.releaseCode, 4);  // no $ACADVER: AC1009
  EXPECT_DOUBLE_EQ(h.ltScale, 1.0);
  EXPECT_DOUBLE_EQ(h.textSize, 0.2);
  EXPECT_DOUBLE_EQ(h.largestSpan, 100.0);
  EXPECT_STREQ(h.currentLayer, "");
  EXPECT_EQ(h.limitsGiven, 0);
}

TEST_F(ImportHeader, DirectionAngles) {
  struct Case {
    const char* xyz;
    double angle;
  };
  // A component of 1e-9 counts as zero: a plain arctangent of the second case would miss pi by
  // 1e-9, far beyond the 1e-12 allowed. The last case expects 5/4 pi, not the -3/4 pi that atan2
  // gives.
  const Case cases[] = {{"10\n1.0\n20\n0.0\n30\n0.0\n", 0.0},
                        {"10\n-1.0\n20\n0.000000001\n30\n0.0\n", std::numbers::pi},
                        {"10\n0.0\n20\n2.0\n30\n0.0\n", std::numbers::pi / 2},
                        {"10\n0.000000001\n20\n-2.0\n30\n0.0\n", -std::numbers::pi / 2},
                        {"10\n-1.0\n20\n-1.0\n30\n0.0\n", std::atan(1.0) + std::numbers::pi}};
  for (const Case& c : cases) {
    ASSERT_EQ(openText(header(std::string("9\n$UCSXDIR\n") + c.xyz)), 0);
    Dwg_Header_Values h;
    rdwg_read_header(h);
    EXPECT_NEAR(h.directionAngle, c.angle, 1e-12) << c.xyz;
    rdwg_close();
  }
}

// A damaged file is refused with the kit's report in a message box and
// status -77; nothing is open afterwards.
TEST_F(ImportHeader, DamagedFileIsRefused) {
  EXPECT_EQ(openText("0\nSECTION\n2\nHEADER\nnot a code\n$ACADVER\n"), -77);
  EXPECT_EQ(Dwg_Import_Paths.drawingOpen, 0);
  EXPECT_EQ(Dwg_Handle_Table.drawing, nullptr);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("Pathname(0) : "), std::string::npos);
  EXPECT_NE(boxes()[0].text.find("line 5"), std::string::npos) << boxes()[0].text;
}

TEST_F(ImportHeader, NotesTheImportPaths) {
  slots()[1] = "/data/PLAN.DXF";
  rdwg_note_import_path();
  // With 1 the top-level path stays as it was, here empty; with 0 it takes the noted path.
  rdwg_note_top_path(1);
  EXPECT_EQ(Dwg_Import_Paths.current, "/data/PLAN.DXF");
  EXPECT_EQ(Dwg_Import_Paths.topLevel, "");
  rdwg_note_top_path(0);
  EXPECT_EQ(Dwg_Import_Paths.topLevel, "/data/PLAN.DXF");
  // A conversion that fails leaves slot 1 naming the file itself.
  int status = 0;
  rdwg_convert_slot_file(status);
  EXPECT_LT(status, 0);
  EXPECT_EQ(slots()[1], "/data/PLAN.DXF");
}

}  // namespace
