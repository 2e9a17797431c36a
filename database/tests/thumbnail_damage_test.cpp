// Thumbnail files that are short or whose index leaves the file: each
// operation names the file in its messages and leaves it as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "console/prompt_line.h"
#include "database/tests/thumbnail_fixture.h"
#include "database/thumbnails.h"

namespace {
using yv::test::ThumbnailFolder;
using yv::test::ThumbnailIndex;

struct DamageCase {
  const char* what;
  int truncateTo;   // bytes kept (-1: all)
  int word, value;  // an index word set (0: none)
};
class DamagedThumbnails : public ThumbnailFolder, public ::testing::WithParamInterface<DamageCase> {
 protected:
  void SetUp() override {
    ThumbnailFolder::SetUp();
    const DamageCase& c = GetParam();
    ThumbnailIndex index = indexOf({{1, 1}, {2, 2}}, 2);
    if (c.word != 0) index[static_cast<std::size_t>(c.word)] = c.value;
    writeThumbnails("A.TTA", index, 2);
    if (c.truncateTo >= 0) std::filesystem::resize_file(path("A.TTA"), c.truncateTo);
    before_ = bytesOf(path("A.TTA"));
  }
  bool namedInMessages(const std::string& name = "A.TTA") const {
    const auto& lines = yv::shownMessageLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(path(name)) != std::string::npos;
    });
  }
  std::vector<unsigned char> before_;
};

TEST_P(DamagedThumbnails, DeleteReportsAndKeepsTheFile) {
  Delete_Thumbnail(1);
  EXPECT_TRUE(namedInMessages()) << GetParam().what;
  EXPECT_EQ(bytesOf(path("A.TTA")), before_) << GetParam().what;
}

TEST_P(DamagedThumbnails, SwapReportsAndKeepsTheFile) {
  Swap_Thumbnail(1, 2);
  EXPECT_TRUE(namedInMessages()) << GetParam().what;
  EXPECT_EQ(bytesOf(path("A.TTA")), before_) << GetParam().what;
}

TEST_P(DamagedThumbnails, RenumberedCleaningReportsAndLeavesNoWrongCopy) {
  const int entries[] = {2, 1};
  int result = 1;
  Clean_Thumbnails(path("A.DTA"), path("B.DTA"), entries, 2, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(namedInMessages("B.TTA")) << GetParam().what;
  EXPECT_FALSE(std::filesystem::exists(path("B.TTA"))) << GetParam().what;
  EXPECT_EQ(bytesOf(path("A.TTA")), before_) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedThumbnails,
                         ::testing::Values(DamageCase{"empty", 0, 0, 0},
                                           DamageCase{"short index", 100, 0, 0},
                                           DamageCase{"cut inside a picture", 700, 0, 0},
                                           DamageCase{"picture beyond the end", -1, 3, 40},
                                           DamageCase{"deleted picture beyond the end", -1, 2, -40},
                                           DamageCase{"highest beyond the end", -1, 128, 99},
                                           DamageCase{"negative highest", -1, 128, -1}));

}  // namespace
