#include "bridge/slot_file_services.h"

#include <gtest/gtest.h>

#include "base/tests/base_fixture.h"
#include "platform/files.h"
#include "shell/text_slots.h"

namespace {

class SlotFiles : public basetest::TempFolder {};

TEST_F(SlotFiles, CopySplitAndSize) {
  write("a.txt", "abcdef");
  const std::string from = pl::driveForm(path("a.txt")), to = pl::driveForm(path("b.txt"));
  Set_Text_Slot(1, from, static_cast<int>(from.size()));
  Set_Text_Slot(2, to, static_cast<int>(to.size()));
  int status = -1;
  Copy_File(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read("b.txt"), "abcdef");
  int size = 0;
  slotFileSize(size);
  EXPECT_EQ(size, 6);
  const std::string missing = pl::driveForm(path("none.txt"));
  Set_Text_Slot(1, missing, static_cast<int>(missing.size()));
  Copy_File(status);
  EXPECT_NE(status, 0);

  const std::string p = "C:\\DIR\\SUB\\NAME.EXT";
  Set_Text_Slot(1, p, static_cast<int>(p.size()));
  Split_Path();
  const char* expected[] = {"C:", "\\DIR\\SUB\\", "NAME", ".EXT"};
  for (int i = 1; i <= 4; ++i) {
    std::string field(256, ' ');
    int length = 0;
    Get_Text_Slot(i, field, length);
    EXPECT_EQ(field.substr(0, static_cast<std::size_t>(length)), expected[i - 1]) << i;
  }
}

}  // namespace
