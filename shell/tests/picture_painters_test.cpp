// The backup chooser's picture names: the four backups and the ring of
// automatic backups, numbered on from the first shown and wrapped once.
#include <gtest/gtest.h>

#include <string>

#include "shell/picture_painters.h"

namespace {

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(PicturePainters, AutomaticBackupCellsWrapOnceAroundTheSlotCount) {
  const struct {
    int first, cell, slots, number;
  } cases[] = {{49, 2, 50, 1}, {49, 1, 50, 50}, {1, 0, 50, 1}, {40, 24, 40, 24}, {3, 5, 0, 8}};
  for (const auto& c : cases)
    EXPECT_EQ(imgAutoBackupNumber(c.first, c.cell, c.slots), c.number)
        << c.first << " + " << c.cell << " of " << c.slots;
  const std::string name = imgAutoBackupThumbName(imgAutoBackupNumber(49, 2, 50));
  EXPECT_TRUE(endsWith(name, "ABCK001.TIF")) << name;
}

TEST(PicturePainters, BackupThumbnailsAreTheFourBackupsThenTheFirstRingPictures) {
  const struct {
    int n;
    const char* end;
  } cases[] = {{1, ".TIF"}, {4, ".TIF"}, {5, "ABCK1.TIF"}, {8, "ABCK4.TIF"}, {0, ""}, {9, ""}};
  for (const auto& c : cases) {
    const std::string name = imgBackupThumbName(c.n);
    if (*c.end == '\0') {
      EXPECT_EQ(name, "") << c.n;
      continue;
    }
    EXPECT_TRUE(endsWith(name, c.end)) << c.n << ": " << name;
  }
  EXPECT_NE(imgBackupThumbName(1).find("BCKF"), std::string::npos);
  EXPECT_NE(imgBackupThumbName(4).find("BCK4"), std::string::npos);
}

}  // namespace
