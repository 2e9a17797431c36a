/*
 * Tests how a DXF header's release, limits and extents reach Dxf_Header_Step, and how an offset
 * for the drawing is worked out and stored in Current.further. The offset comes either from the
 * current point, through Set_Dxf_Offset(), or from the header's extents when Dxf_Apply_Offset()
 * runs after Dxf_Header(). Tests that read a header write it as text or take a data file, put its
 * path in text slot 1 and open it before the header step. The step record, the settings, the
 * import state and the current point are globals, so the fixture resets them around each test.
 */
#include "exchange/dxf_header_step.h"

#include <gtest/gtest.h>

#include <string>

#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_settings.h"
#include "exchange/tests/import_fixture.h"

namespace {

class DxfHeaderStep : public yv::test::ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    yv::test::clearDrawingState();
    Dxf_Header_Step = {};
    Current.pointX = Current.pointY = Current.pointZ = 0;
    for (double& v : Current.further) v = 0;
  }
  void TearDown() override {
    // The reader is closed and the kit stopped for every test, also for those that opened nothing
    // or have already closed their file.
    rdwg_close();
    dwg_kit_stop();
    Dxf_Header_Step = {};
    // useOffset and the translating flag are set by single tests and would otherwise change the
    // offsets of later ones.
    Dxf_Import_Settings = {};
    Dxf_Import_State.xrefTranslating = 0;
    for (double& v : Current.further) v = 0;
    Current.pointX = Current.pointY = Current.pointZ = 0;
    ImportTest::TearDown();
  }
  // Only x and y are set; the z extents stay as the fixture's reset left them.
  void setExtents(double x0, double y0, double x1, double y1) {
    Dxf_Header_Step.extMin[0] = x0;
    Dxf_Header_Step.extMin[1] = y0;
    Dxf_Header_Step.extMax[0] = x1;
    Dxf_Header_Step.extMax[1] = y1;
  }
  void open(const std::string& text) {
    slots()[1] = writeFile("h.dxf", text);
    // The status starts at 99, so the 0 checked next must have been set by rwdg_open().
    int status = 99;
    rwdg_open(status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(DxfHeaderStep, OffsetFromTheCurrentPoint) {
  Current.pointX = 5000;
  Set_Dxf_Offset();
  EXPECT_EQ(Dxf_Header_Step.offsetFlag, 1);
  EXPECT_DOUBLE_EQ(Dxf_Header_Step.offset[0], -5000);
  // The offset is the current point with its sign turned, and it goes into the step record and
  // into Current.further alike.
  EXPECT_DOUBLE_EQ(Current.further[0], -5000);
  // A point only 0.5 from the origin on each axis gives no offset, and the -5000 of the call
  // before is cleared with the flag.
  Current.pointX = Current.pointY = Current.pointZ = 0.5;
  Set_Dxf_Offset();
  EXPECT_EQ(Dxf_Header_Step.offsetFlag, 0);
  EXPECT_DOUBLE_EQ(Dxf_Header_Step.offset[0], 0);
  // The end step stores the kept base point and clears the flag.
  Current.pointX = 5000;
  Set_Dxf_Offset();
  Dxf_Apply_Offset();
  EXPECT_EQ(Dxf_Header_Step.offsetFlag, 0);
  EXPECT_DOUBLE_EQ(Current.further[0], 5000);
}

TEST_F(DxfHeaderStep, OffsetOfADrawingFarFromTheOrigin) {
  struct Case {
    double x0, y0, x1, y1;
    int useOffset;
    double offsetX, offsetY;
  };
  // Each axis is judged alone and takes its lower bound, rounded toward zero: 15500 gives 15000
  // and 12345 gives 12000. The rounding is coarser for large values: -2503700 gives -2500000, not
  // -2503000. In the first case y runs from 200 to 900, so it stays 0.
  const Case cases[] = {
      {-25300, 200, -12000, 900, 1, -25000, 0},
      {-2503700, 200, -12000, 900, 1, -2500000, 0},
      {-25000, 0, -5, 500, 1, 0, 0},        // not wholly beyond 10000
      {-25300, 200, -12000, 900, 0, 0, 0},  // UseOffset off
      {15500, 12345, 16000, 13000, 1, 15000, 12000},
  };
  for (const Case& c : cases) {
    // A case that expects 0 must not pass or fail on the offset of the case before it.
    for (double& v : Current.further) v = 0;
    Dxf_Import_Settings.useOffset = c.useOffset;
    setExtents(c.x0, c.y0, c.x1, c.y1);
    Dxf_Apply_Offset();
    EXPECT_DOUBLE_EQ(Current.further[0], c.offsetX) << c.x0;
    EXPECT_DOUBLE_EQ(Current.further[1], c.offsetY) << c.x0;
  }
}

TEST_F(DxfHeaderStep, HeaderStepKeepsLimitsAndExtents) {
  open(
      "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$EXTMIN\n10\n-5\n20\n-6\n30\n0\n9\n"
      "$EXTMAX\n10\n50\n20\n60\n30\n1\n9\n$LIMMIN\n10\n0\n20\n0\n9\n$LIMMAX\n10\n420\n20\n297\n"
      "9\n$PLIMMIN\n10\n0\n20\n0\n9\n$PLIMMAX\n10\n297\n20\n210\n0\nENDSEC\n0\nEOF\n");
  int status = 99;
  Dxf_Header(status);
  EXPECT_EQ(status, 0);
  const Dxf_Header_Step_Record& s = Dxf_Header_Step;
  EXPECT_EQ(s.header.releaseCode, 7);
  EXPECT_EQ(s.limitsGiven, 1);
  // The four limits are stored as lower x, lower y, upper x, upper y: index 2 is the 420 of
  // $LIMMAX, and index 3 of the paper limits is the 210 of $PLIMMAX.
  EXPECT_DOUBLE_EQ(s.limits[2], 420);
  EXPECT_EQ(s.paperLimitsGiven, 1);
  EXPECT_DOUBLE_EQ(s.paperLimits[3], 210);
  EXPECT_DOUBLE_EQ(s.extMin[1], -6);
  EXPECT_DOUBLE_EQ(s.extMax[2], 1);
  EXPECT_EQ(s.header.values16[1], 4);  // decimal places always 4
}

// ezdxf's unknown extents (1e20 to -1e20) are inverted: none are kept.
TEST_F(DxfHeaderStep, InvertedExtentsAreCleared) {
  slots()[1] = std::string(YV_TEST_DATA) + "/layers_ac1015.dxf";
  int status = 99;
  rwdg_open(status);
  ASSERT_EQ(status, 0);
  Dxf_Header(status);
  EXPECT_DOUBLE_EQ(Dxf_Header_Step.extMin[0], 0);
  EXPECT_DOUBLE_EQ(Dxf_Header_Step.extMax[0], 0);
  // Dropping the extents leaves the limits alone: they are still taken from the same header.
  EXPECT_EQ(Dxf_Header_Step.limitsGiven, 1);
}

// A reference's pass keeps the main drawing's limits and moves nothing:
// the offset is the main drawing's.
TEST_F(DxfHeaderStep, AReferencePassKeepsTheHeaderAndAppliesNoOffset) {
  // These are the extents of the first offset case above, so a pass that did apply the offset
  // would give -25000.
  const std::string far =
      "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$EXTMIN\n10\n-25300\n20\n200\n30\n0\n"
      "9\n$EXTMAX\n10\n-12000\n20\n900\n30\n0\n9\n$LIMMIN\n10\n0\n20\n0\n9\n$LIMMAX\n10\n"
      "420\n20\n297\n0\nENDSEC\n0\nEOF\n";
  struct Case {
    int translating;
    int limitsGiven;
    double offsetX;
  };
  const Case cases[] = {{1, 0, 0}, {0, 1, -25000}};
  for (const Case& c : cases) {
    Dxf_Header_Step = {};
    for (double& v : Current.further) v = 0;
    // The offset is switched on in both rounds, which leaves the translating flag as the only
    // cause of the different results.
    Dxf_Import_Settings.useOffset = 1;
    Dxf_Import_State.xrefTranslating = c.translating;
    open(far);
    int status = 99;
    Dxf_Header(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Dxf_Header_Step.xrefPass, c.translating);
    EXPECT_EQ(Dxf_Header_Step.limitsGiven, c.limitsGiven) << c.translating;
    Dxf_Apply_Offset();
    EXPECT_DOUBLE_EQ(Current.further[0], c.offsetX) << c.translating;
    rdwg_close();
  }
}

}  // namespace
