// The bridge's routines of KIRN program files over the file layer: names
// and texts come blank-padded, results go back into the caller's fields.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "kirn/kirn_files.h"

namespace {

class KirnFileBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kirnbridgeXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    Kirn_Close_All_Files();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string root_;
};

TEST_F(KirnFileBridge, WritesAndReadsBackThroughTheFields) {
  int fileNumber = -1, found = -1;
  Kirn_Open_File_Bridge(yv::fixedField(root_ + "/OUT.TXT", 255), 1, fileNumber, found);
  ASSERT_EQ(found, 1);
  EXPECT_EQ(fileNumber, 199);
  Kirn_Select_File(fileNumber);
  Kirn_Format_Text_Bridge(yv::fixedField("12,\"A B\"", 40), 0, 0);
  Kirn_Format_Text_Bridge(yv::fixedField("X", 10), 1, 3);
  std::string field(20, ' ');
  int written = -1;
  Kirn_Write_Text_Bridge(field, 1, written);
  EXPECT_EQ(written, fileNumber);
  EXPECT_EQ(field, std::string(20, ' '));
  Kirn_Close_File(fileNumber);
  std::ifstream in(root_ + "/OUT.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "12,\"A B\"  X\n");

  Kirn_Open_File_Bridge(yv::fixedField(root_ + "/OUT.TXT", 255), 0, fileNumber, found);
  ASSERT_EQ(found, 1);
  Kirn_Select_File(fileNumber);
  int status = 0;
  Kirn_Next_Line(status);
  int value = 0;
  Kirn_Read_Int_Field(512, value, status);
  EXPECT_EQ(value, 12);
  std::string item(10, ' ');
  int count = -1;
  Kirn_Read_Item_Bridge(item, 10, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(item.substr(0, 4), std::string("A B\0", 4));
  Kirn_Read_Item_Bridge(item, 10, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(item.substr(0, 3), "  X");
  Kirn_Read_Item_Bridge(item, 10, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(item[0], '\0');
}

TEST_F(KirnFileBridge, MissingFileAndTheInternalLine) {
  int fileNumber = -1, found = -1;
  Kirn_Open_File_Bridge(yv::fixedField(root_ + "/NONE.TXT", 255), 0, fileNumber, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(fileNumber, 0);
  Kirn_Select_File(0);
  Kirn_Format_Text_Bridge(yv::fixedField("LINE", 30), 0, 0);
  std::string field(8, '*');
  int written = -1;
  Kirn_Write_Text_Bridge(field, 1, written);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(field, "LINE    ");
}

TEST_F(KirnFileBridge, NumbersFromAField) {
  const struct {
    std::string text;
    int offset, found;
    int value;
    double real;
  } cases[] = {
      {"  42   ", 0, 1, 42, 42.0},
      {"A=-3.5  ", 2, 1, -3, -3.5},
      {"      ", 0, 0, 0, 0.0},
      {"12", 9, 0, 0, 0.0},
  };
  for (const auto& c : cases) {
    std::string field = c.text;
    int value = 9, found = 9;
    Kirn_Read_Integer_Bridge(field, c.offset, value, found);
    EXPECT_EQ(found, c.found) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(field, c.text);
    double real = 9.0;
    Kirn_Read_Real_Bridge(field, c.offset, real, found);
    EXPECT_EQ(found, c.found) << c.text;
    EXPECT_DOUBLE_EQ(real, c.real) << c.text;
  }
}

}  // namespace
