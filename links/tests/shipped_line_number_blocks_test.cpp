// The line-number blocks shipped in LINE_NUM.DTA: each of the 30 ranges is
// a sub-drawing that a reference symbol places, its origin on the range's
// last line and the first line 490 units above it; placed on a sheet, the
// schematic tools find it and number the lines from it.
#include <filesystem>
#include <string>

#include "attributes/schematic.h"
#include "links/album_page_parts.h"
#include "links/tests/album_page_fixture.h"

namespace linenumberblocksx5test {

namespace fs = std::filesystem;

class X5ShippedLineNumberBlocks : public albumtest::AlbumPage {
 protected:
  void SetUp() override {
    AlbumPage::SetUp();
    fs::copy_file(std::string(YV_INSTALL_DIR) + "/LINE_NUM.DTA",
                  fs::path(yv::hostFileName(yv::installDir())) / "LINE_NUM.DTA",
                  fs::copy_options::overwrite_existing);
  }
};

TEST_F(X5ShippedLineNumberBlocks, EveryRangeIsABlockFromItsFirstLineDownToItsOrigin) {
  for (int last = 50; last <= 1500; last += 50) {
    const std::string name = std::to_string(last - 49) + "_" + std::to_string(last);
    SCOPED_TRACE(name);
    yv::clearTextWindowLines();
    const int n = yv::album::placeReferenceSymbol("LINE_NUM|" + name, 0.0, 0.0, 1.0, -1, true);
    ASSERT_GT(n, 0);
    EXPECT_EQ(shownLines().find("Could not open"), std::string::npos) << shownLines();
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    // The extents are kept as x high, x low, y high, y low.
    EXPECT_NEAR(r.dbl(yv::symbol::kExtents + 2), 0.0, 0.01);
    EXPECT_LE(r.dbl(yv::symbol::kExtents + 6), 0.0);
    EXPECT_GE(r.dbl(yv::symbol::kExtents + 6), -3.0);
    EXPECT_GE(r.dbl(yv::symbol::kExtents + 4), 490.0);
    EXPECT_LE(r.dbl(yv::symbol::kExtents + 4), 495.0);
  }
}

TEST_F(X5ShippedLineNumberBlocks, APlacedBlockNumbersTheLinesBesideIt) {
  const int block = yv::album::placeReferenceSymbol("LINE_NUM|51_100", 10.0, 20.0, 1.0, -1, true);
  ASSERT_GT(block, 0);
  int status = -1;
  Scan_Line_Numbers(status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(Line_Number_Table.count, 1);
  EXPECT_EQ(Line_Number_Table.rows[0].number, 100);
  const int symbol = yv::album::placeReferenceSymbol("LINK_SYM|DOC", 60.0, 120.0, 1.0, -1, false);
  ASSERT_GT(symbol, 0);
  int line = 0;
  Symbol_Line_Number(symbol, line);
  EXPECT_EQ(line, 90);
}

}  // namespace linenumberblocksx5test
