// A picture file placed as a bitmap symbol: files that are no readable
// picture are named and place nothing, whatever their header claims.
#include "output/bitmap_placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/text_window.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/tests/journal_fixture.h"
#include "links/tests/bmp_fixture.h"

namespace {
namespace fs = std::filesystem;
namespace bp = yv::bitmap_placement;

// A bitmap file whose header is changed at one offset (a 32-bit little-
// endian value), cut to `keep` bytes when keep is not 0.
std::string changed(std::string file, std::size_t at, std::uint32_t value, std::size_t keep = 0) {
  // Writes the lowest byte first: 0x7FFFFFFF at 18 puts FF FF FF 7F into bytes 18 to 21. The file
  // must already hold at + 4 bytes, since indexing does not lengthen the string.
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return keep != 0 ? file.substr(0, keep) : file;
}

class BitmapPlacement : public yv::test::FreshJournal {
 protected:
  // The lines are cleared after the base set-up, so that a test expecting an empty text window
  // sees only what its own command wrote.
  void SetUp() override {
    FreshJournal::SetUp();
    yv::clearTextWindowLines();
  }
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string path = (dir_ / name).string();
    // Binary mode keeps the bytes as given. The unnamed stream closes at the end of this
    // statement, so the file is complete before its path is used.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The part has to lie within a single line; text running over two lines is not found.
  static bool said(const std::string& part) {
    for (const std::string& line : yv::textWindowLines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(BitmapPlacement, AHostilePictureIsNamedAndNothingIsPlaced) {
  const std::string good = bmptest::bitmapFile(16, 16, 0x336699);
  constexpr std::size_t kWidthAt = 18, kHeightAt = 22, kOffsetAt = 10;
  // The changed sizes go for the arithmetic: 100000 x 100000 is 10^10 pixels, more than 32 bits
  // hold; 0x7FFFFFFF is the largest signed 32-bit width; 0xFFFFFFF0 read as signed is -16.
  const struct {
    const char* name;
    std::string bytes;
    const char* alsoSaid;  // a further line, or nullptr
  } cases[] = {
      {"empty.bmp", "", nullptr},
      {"mark.bmp", "BM", nullptr},
      {"header.bmp", good.substr(0, 30), nullptr},
      {"rows.bmp", good.substr(0, 70), nullptr},
      {"huge.bmp", changed(changed(good, kWidthAt, 100000), kHeightAt, 100000), "Picture not read"},
      {"wide.bmp", changed(good, kWidthAt, 0x7FFFFFFF), "Picture not read"},
      {"negative.bmp", changed(good, kWidthAt, 0xFFFFFFF0), nullptr},
      {"zero.bmp", changed(good, kHeightAt, 0), nullptr},
      {"offset.bmp", changed(good, kOffsetAt, 0xFFFFFF00), nullptr},
      {"text.bmp", "these are notes, not a picture", nullptr},
  };
  for (const auto& c : cases) {
    // Without this, a further line such as "Picture not read" from one case could satisfy a later
    // one.
    yv::clearTextWindowLines();
    const std::string path = write(c.name, c.bytes);
    const int symbols = Drawing_Counts.inUse(yv::kSymbolClass);
    int status = -1;
    Place_Bitmap_Command(path, 0, status);
    EXPECT_EQ(status, bp::kNotPlaced) << c.name;
    EXPECT_TRUE(said("The picture cannot be read: " + path)) << c.name;
    // A nullptr only skips this check; it does not demand that no further line was written.
    if (c.alsoSaid != nullptr) { EXPECT_TRUE(said(c.alsoSaid)) << c.name; }
    EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), symbols) << c.name;
  }
  int status = -1;
  Place_Bitmap_Command((dir_ / "absent.bmp").string(), 0, status);
  EXPECT_EQ(status, bp::kNotPlaced);
  EXPECT_TRUE(said("The picture cannot be read: "));
}

// Here kPlaced reports success alone: the symbol count stays as it was and no line is written.
TEST_F(BitmapPlacement, TheSizeOnlyModeMeasuresWithoutAsking) {
  const std::string path = write("plan.bmp", bmptest::bitmapFile(40, 30, 0xFF0000));
  const int symbols = Drawing_Counts.inUse(yv::kSymbolClass);
  int status = -1;
  Place_Bitmap_Command(path, bp::kSizeOnly, status);
  EXPECT_EQ(status, bp::kPlaced);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), symbols);
  EXPECT_TRUE(yv::textWindowLines().empty());
}

}  // namespace
