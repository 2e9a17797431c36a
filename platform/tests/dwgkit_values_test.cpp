// The kit's reader on the forms values take (signs, padding, exponents,
// hexadecimal reals, overflow), on where entities of the ENTITIES section go
// beside those of a space block, and on extended data kept apart.
#include <gtest/gtest.h>

#include <string>

#include "platform/tests/dwgkit_support.h"

namespace {

using namespace pl;

// A drawing of one POINT whose group `code` has the value text given.
std::string pointWith(const std::string& code, const std::string& value) {
  return "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n" + code + "\n" + value +
         "\n0\nENDSEC\n0\nEOF\n";
}

struct ValueCase {
  const char* code;
  const char* text;
  // When false, the load itself must fail, and value isn't looked at.
  bool read;
  double value;  // the real (group 10) or the integer (group 62)
};

TEST(DwgKitValues, NumbersInTheFormsTheCLibraryTakes) {
  // 0x1p3 is 1 times 2 to the power 3, so 8. Too small and too large are treated differently:
  // 1e-400 is taken as 0, while 1e999 is refused. In an integer group the whole text must be an
  // integer, so "3.0" fails although its value is whole.
  const ValueCase cases[] = {
      {"10", "4961.561698004127", true, 4961.561698004127},
      {"10", "  -2.5  ", true, -2.5},
      {"10", "+1.25", true, 1.25},
      {"10", "1e3", true, 1000},
      {"10", ".5", true, 0.5},
      {"10", "0x1p3", true, 8},
      {"10", "1e-400", true, 0},  // below the smallest real: read as nearly 0
      {"10", "1e999", false, 0},
      {"10", "inf", false, 0},
      {"10", "nan", false, 0},
      {"10", "1.5x", false, 0},
      {"10", "", false, 0},
      {"62", "  7", true, 7},
      {"62", "+3", true, 3},
      {"62", "-1", true, -1},
      {"62", "99999999999999999999", false, 0},
      {"62", "3.0", false, 0},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " \"" + c.text + "\"");
    pltest::Drawing dwg = pltest::loadText(pointWith(c.code, c.text));
    if (!c.read) {
      EXPECT_FALSE(dwg);
      EXPECT_EQ(adLastError(), AD_ERR_VALUE);
      EXPECT_NE(std::string(adErrorText(adLastError())).find("line 10"), std::string::npos)
          << adErrorText(adLastError());
      continue;
    }
    ASSERT_TRUE(dwg) << adErrorText(adLastError());
    const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
    ASSERT_EQ(model.size(), 1u);
    if (std::string(c.code) == "10") {
      // Near 4961.56 neighbouring doubles lie about 9.1e-13 apart, so this bound allows a
      // difference of one step there.
      EXPECT_NEAR(model[0].record.pt[0].x, c.value, 1e-12);
    } else {
      EXPECT_EQ(model[0].header.entcolor, static_cast<int>(c.value));
    }
  }
}

TEST(DwgKitValues, LooseEntitiesFollowTheModelSpaceBlocksOwn) {
  // Group 67 with value 1 sends handle 42 to paper space; 41 and 43 have no such group and join
  // the block's own 40. Handles in the text are hexadecimal, hence 0x40 and not 40 below.
  const std::string file =
      "0\nSECTION\n2\nBLOCKS\n"
      "0\nBLOCK\n2\n*Model_Space\n0\nPOINT\n5\n40\n8\n0\n0\nENDBLK\n"
      "0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n"
      "0\nPOINT\n5\n41\n8\n0\n"
      "0\nPOINT\n5\n42\n8\n0\n67\n1\n"
      "0\nPOINT\n5\n43\n8\n0\n"
      "0\nENDSEC\n0\nEOF\n";
  pltest::Drawing dwg = pltest::loadText(file);
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  ASSERT_EQ(model.size(), 3u);
  EXPECT_EQ(model[0].header.enthandle, 0x40u);
  EXPECT_EQ(model[1].header.enthandle, 0x41u);
  EXPECT_EQ(model[2].header.enthandle, 0x43u);
  const auto paper = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 0));
  ASSERT_EQ(paper.size(), 1u);
  EXPECT_EQ(paper[0].header.enthandle, 0x42u);
  EXPECT_TRUE(paper[0].header.paperspace);
}

TEST(DwgKitValues, ExtendedDataIsKeptApartFromTheEntitysGroups) {
  // The second POINT has no group from 1000 up, which shows that the first one's extended data
  // ends with its entity.
  const std::string file =
      "0\nSECTION\n2\nENTITIES\n"
      "0\nPOINT\n5\n41\n8\n0\n10\n1\n20\n2\n1001\nAPP\n1040\n2.5\n"
      "0\nPOINT\n5\n42\n8\n0\n10\n3\n"
      "0\nENDSEC\n0\nEOF\n";
  pltest::Drawing dwg = pltest::loadText(file);
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  ASSERT_EQ(model.size(), 2u);
  EXPECT_TRUE(model[0].header.xdata);
  EXPECT_FALSE(model[1].header.xdata);
  for (const adGroup& g : model[0].record.groups) EXPECT_LT(g.code, 1000);
  EXPECT_EQ(model[0].record.pt[0].y, 2);
  EXPECT_EQ(model[1].record.pt[0].x, 3);
}

}  // namespace
