// The drawings the album pages show, shipped in the installation: each
// sheet and title block of PH_FRAME.DTA and each link symbol of
// LINK_SYM.DTA is found by its name and draws within its box.
#include <filesystem>
#include <string>

#include "links/album_page_parts.h"
#include "links/tests/album_page_fixture.h"

namespace albumtest {
namespace {

class ShippedAlbumDrawings : public AlbumPage {
 protected:
  void SetUp() override {
    AlbumPage::SetUp();
    copyShippedAlbumStores();
  }
};

TEST_F(ShippedAlbumDrawings, EachDrawingIsFoundAndDrawsInItsBox) {
  const struct {
    const char* name;
    double left, bottom, right, top;
  } cases[] = {
      {"PH_FRAME|FRAME", -240, -8, 92, 200},  {"PH_FRAME|FR_A4_P", -6, -6, 161, 212},
      {"PH_FRAME|TBLOCK2", -236, 0, 88, 9.5}, {"PH_FRAME|TBLOCK3", -236, 0, 88, 9.5},
      {"PH_FRAME|TB_A4P", -3, 0, 158, 9.5},   {"LINK_SYM|DOC", 1, 0, 9, 9.5},
      {"LINK_SYM|SOUND", 1, 1, 8.5, 9},       {"LINK_SYM|MOVIE", 0.5, 1, 9.5, 9},
      {"LINK_SYM|SLIDESHOW", 0, 0, 10, 6.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    yv::clearTextWindowLines();
    const int n = yv::album::placeReferenceSymbol(c.name, 0.0, 0.0, 1.0, -1, true);
    ASSERT_GT(n, 0);
    EXPECT_EQ(shownLines().find("Could not open"), std::string::npos) << shownLines();
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    // The extents are kept as x high, x low, y high, y low, z high, z low.
    const double low[2] = {r.dbl(yv::symbol::kExtents + 2), r.dbl(yv::symbol::kExtents + 6)};
    const double high[2] = {r.dbl(yv::symbol::kExtents), r.dbl(yv::symbol::kExtents + 4)};
    EXPECT_NEAR(low[0], c.left, 0.01);
    EXPECT_NEAR(low[1], c.bottom, 0.01);
    EXPECT_NEAR(high[0], c.right, 0.01);
    EXPECT_NEAR(high[1], c.top, 0.01);
  }
}

}  // namespace
}  // namespace albumtest
