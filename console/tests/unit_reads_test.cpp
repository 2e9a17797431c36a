#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "base/units.h"
#include "base/word_records.h"
#include "console/unit_reads.h"
#include "database/drawing_stores.h"

namespace {

constexpr int kUnit = 12;

// One attribute record as it follows a symbol: the header and the text.
struct Attribute {
  int code;
  std::string text;
};

std::vector<std::int32_t> headerOf(const Attribute& a) {
  return {0, a.code, static_cast<int>(a.text.size())};
}
std::vector<std::int32_t> wordsOf(const std::string& text) {
  std::vector<std::int32_t> w(std::max<std::size_t>(1, (text.size() + 3) / 4));
  Chars_To_Words(static_cast<int>(w.size()), text, w.data());
  return w;
}

class UnitReads : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("yv_unit_reads_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The attributes read go to the drawing's attribute store.
    Recreate_Drawing_Stores();
  }
  void TearDown() override {
    Close_Any_Unit(kUnit, 0);
    std::filesystem::remove_all(dir_);
  }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  // A word-record file of the records, opened for reading on unit 12.
  void wordRecordUnit(const std::vector<std::vector<std::int32_t>>& records) {
    const std::string name = file("ATTR.SQ");
    int handle = 0, status = 9;
    sqOpen(name, static_cast<int>(name.size()), kWordRecordWrite, handle, status);
    ASSERT_EQ(status, 0);
    for (const auto& r : records) {
      sqWriteRecord(handle, status, 1, r.data(), static_cast<int>(r.size() * 4));
      ASSERT_EQ(status, 0);
    }
    sqClose(handle, 0);
    sqOpen(name, static_cast<int>(name.size()), kWordRecordRead, handle, status);
    ASSERT_EQ(status, 0);
    Set_Unit_Word_Record_Handle(kUnit, handle);
  }
  // The same records as an unformatted unit file, rewound for reading.
  void fileUnit(const std::vector<std::vector<std::int32_t>>& records) {
    int error = 9;
    Open_Unit_Checked(kUnit, file("ATTR.BIN"), "UNFORMATTED", "UNKNOWN", " ", " ", error);
    ASSERT_EQ(error, 0);
    for (const auto& r : records) {
      int status = 9;
      Unit_Write_Record(kUnit, r.data(), static_cast<int>(r.size() * 4), status);
      ASSERT_EQ(status, 0);
    }
    Rewind_Unit(kUnit);
  }
  static std::vector<std::vector<std::int32_t>> recordsOf(
      const std::vector<Attribute>& attributes) {
    std::vector<std::vector<std::int32_t>> records;
    for (const Attribute& a : attributes) {
      records.push_back(headerOf(a));
      records.push_back(wordsOf(a.text));
    }
    return records;
  }
  std::filesystem::path dir_;
};

TEST_F(UnitReads, AttributesOfAWordRecordFileReachTheSymbolUpToTheEndMarker) {
  auto records = recordsOf({{120, "PART-7"}, {121, "STEEL"}});
  records.push_back({-999, -999, 0});
  records.push_back(headerOf({122, "NEVER"}));
  wordRecordUnit(records);
  Read_NGA_Records(41);
  EXPECT_EQ(yv::attributeText(120, 41, 5), "PART-7");
  EXPECT_EQ(yv::attributeText(121, 41, 5), "STEEL");
  EXPECT_EQ(yv::attributeText(122, 41, 5), "") << "records after the end marker are not read";
  EXPECT_EQ(Unit_Word_Record_Handle(kUnit), 0) << "unit 12 is closed afterwards";
}

TEST_F(UnitReads, AttributesOfAFileUnitEndAtTheEndOfTheFile) {
  fileUnit(recordsOf({{130, "ABCDEFGHIJKLM"}, {131, "42"}}));
  Read_NGA_Records(8);
  EXPECT_EQ(yv::attributeText(130, 8, 5), "ABCDEFGHIJKLM");
  EXPECT_EQ(yv::attributeText(131, 8, 5), "42");
  EXPECT_FALSE(yv::unitOpen(kUnit));
}

TEST_F(UnitReads, ADamagedTextLengthStopsTheAttributesWithoutOverrunning) {
  auto records = recordsOf({{140, "GOOD"}});
  records.push_back({0, 141, 5000});
  records.push_back(wordsOf(std::string(400, 'X')));
  fileUnit(records);
  Read_NGA_Records(3);
  EXPECT_EQ(yv::attributeText(140, 3, 5), "GOOD");
  EXPECT_EQ(yv::attributeText(141, 3, 5), "");
}

TEST_F(UnitReads, WordsAndCharsOfBothKindsOfUnit) {
  for (int wordRecord = 0; wordRecord <= 1; ++wordRecord) {
    const std::vector<std::vector<std::int32_t>> records = {
        {1, 2, 3}, wordsOf("HELLO"), {-999, -999}};
    if (wordRecord != 0)
      wordRecordUnit(records);
    else
      fileUnit(records);
    std::int32_t words[3] = {};
    int end = 9;
    Read_Unit_Words(3, words, end);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(words[2], 3);
    std::string text;
    Read_Unit_Chars(5, text, end);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(text, "HELLO");
    Read_Unit_Words(2, words, end);
    EXPECT_EQ(end, wordRecord) << "the marker ends only a word-record file";
    Read_Unit_Words(2, words, end);
    EXPECT_EQ(end, 1) << "the end of the file ends either";
    Close_Any_Unit(kUnit, 0);
  }
}

TEST_F(UnitReads, RewindReachesTheWordRecordFileTheOpenerRegistered) {
  wordRecordUnit({{11}, {22}});
  std::int32_t w = 0;
  int end = 0;
  Read_Unit_Words(1, &w, end);
  Read_Unit_Words(1, &w, end);
  EXPECT_EQ(w, 22);
  Rewind_Any_Unit(kUnit);
  Read_Unit_Words(1, &w, end);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(w, 11) << "the word-record file itself was rewound";
  Close_Any_Unit(kUnit, 1);
  EXPECT_EQ(Unit_Word_Record_Handle(kUnit), 0);
  EXPECT_FALSE(std::filesystem::exists(file("ATTR.SQ"))) << "a delete close removes the file";
}

}  // namespace
