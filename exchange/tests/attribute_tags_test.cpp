// The import's attribute tag table and the readers' small services: tags
// found in any case, their widths, the table's limit (attribute records
// switched off, message 3137 once), the control file written from it, the
// tag handed to the engine by number; a distance between stored points, an
// angle brought into half a turn, the insertion base of another drawing.
#include "exchange/attribute_tags.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/point_store.h"
#include "exchange/dwg_messages.h"
#include "exchange/import_settings.h"
#include "exchange/tests/exchange_fixture.h"
#include "shell/text_slots.h"

namespace {

namespace tags = yv::attribute_tags;

// The tests here share the global Rdwg_Attribute_Tags, which starts empty for each of them, so the
// indexes and counts they expect are absolute. The helpers go through the same call an import
// uses, rdwg_tag_add, and read the result back from the table itself.
class AttributeTags : public yv::test::ExchangeTest {
 protected:
  // The base fixture is set up first, then the table is emptied. Attribute records are switched on
  // again because filling the table turns createNgasFromAttribs to 0, and that setting would
  // otherwise reach the next test.
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
    rdwg_tags_clear();
    Dxf_Import_Settings.createNgasFromAttribs = 1;
  }
  // Serves new and repeated tags alike, since a tag that is already known also reports kAdded.
  // Both results start at -2, which differs from the -1 of a refused tag, so a call that wrote
  // nothing would show.
  static int add(const std::string& name, const std::string& value) {
    int index = -2, status = -2;
    rdwg_tag_add(name, value, index, status);
    EXPECT_EQ(status, tags::kAdded) << name;
    return index;
  }
  // A refused tag has index -1, which becomes a huge number in the cast; at() then throws instead
  // of reading outside the table.
  static int width(int index) {
    return Rdwg_Attribute_Tags.entries.at(static_cast<std::size_t>(index)).width;
  }
  static int count() { return static_cast<int>(Rdwg_Attribute_Tags.entries.size()); }
  // Counts the lines that hold the text, so two occurrences within one line count once.
  static int timesSaid(const std::string& text) {
    int n = 0;
    for (const std::string& line : lines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(AttributeTags, ANewTagIsAsWideAsItsValueButAtLeastFour) {
  struct Case {
    const char* value;
    int width;
  };
  // The width is the length of the value with 4 as the floor: "AB" has two characters and gives 4,
  // twelve characters give 12. The names TAG0 to TAG3 differ, so no case falls under the rule for
  // repeated tags.
  const Case cases[] = {{"AB", 4}, {"", 4}, {"ABCD", 4}, {"ABCDEFGHIJKL", 12}};
  int n = 0;
  for (const Case& c : cases) {
    const int index = add("TAG" + std::to_string(n++), c.value);
    EXPECT_EQ(width(index), c.width) << '"' << c.value << '"';
  }
}

TEST_F(AttributeTags, ATagMetAgainInAnyCaseIsTheSameEntryWidenedToItsName) {
  const int first = add("Material", "A");
  EXPECT_EQ(width(first), 4);
  // The second value has 31 characters, but the width goes from 4 to 8, the length of "MATERIAL".
  const int again = add("MATERIAL", "a much longer value than before");
  EXPECT_EQ(again, first);
  EXPECT_EQ(count(), 1);
  // A repeat widens the entry to the name's length, not the value's.
  EXPECT_EQ(width(first), 8);
  int index = -2;
  EXPECT_EQ(rdwg_tag_find("material", index, count()), 1);
  EXPECT_EQ(index, first);
  EXPECT_EQ(rdwg_tag_find("OTHER", index, count()), 0);
  EXPECT_EQ(index, -1);
  // Only the first count entries are searched.
  EXPECT_EQ(rdwg_tag_find("MATERIAL", index, 0), 0);
}

TEST_F(AttributeTags, ANameIsKeptToTwoHundredFiftyFiveCharacters) {
  const std::string longName(1000, 'N');
  const int index = add(longName, "V");
  EXPECT_EQ(Rdwg_Attribute_Tags.entries[static_cast<std::size_t>(index)].name.size(), 255u);
  // The 300 letters are cut to the same 255 as the first name and so find its entry. Comparing the
  // uncut name with the stored one would make a second entry.
  EXPECT_EQ(add(longName.substr(0, 300), "W"), index);
}

TEST_F(AttributeTags, TheHundredEighteenthTagSwitchesRecordsOffAndTheNextIsRefusedOnce) {
  // T0 to T116 fill the indexes 0 to 116 and leave the records on. T117 is the 118th tag: it is
  // still stored, at index 117, and storing it is what switches the records off.
  for (int i = 0; i < 117; ++i) add("T" + std::to_string(i), "v");
  EXPECT_EQ(Dxf_Import_Settings.createNgasFromAttribs, 1);
  const int last = add("T117", "v");
  EXPECT_EQ(last, 117);
  EXPECT_EQ(count(), 118);
  EXPECT_EQ(Dxf_Import_Settings.createNgasFromAttribs, 0);
  const std::string full = dwg_msg_text(tags::kFullMessage);
  // An empty text would be found in any line, and the counts below would then mean nothing.
  ASSERT_FALSE(full.empty());
  EXPECT_EQ(timesSaid(full), 0);
  // Two refusals in a row must leave a single message line, and neither may change the count.
  for (const char* refused : {"T118", "T119"}) {
    int index = -2, status = -2;
    rdwg_tag_add(refused, "v", index, status);
    EXPECT_EQ(status, tags::kFull) << refused;
    EXPECT_EQ(index, -1) << refused;
  }
  EXPECT_EQ(count(), 118);
  EXPECT_EQ(timesSaid(full), 1) << said();
  // A tag already in the full table is still found.
  EXPECT_EQ(add("t5", "v"), 5);
}

TEST_F(AttributeTags, TheControlFileHoldsEachTagAndItsWidthUpToEighty) {
  add("Material", "STEEL");
  add("Remark", std::string(120, 'x'));
  add("N", "");
  // The process number in the name keeps test runs at the same time from writing one file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("yv_tags_" + std::to_string(::getpid()) + ".yva");
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // The result is the number of tags written. The text is read back without a close here, so the
  // function itself has to flush or close the file it is given.
  EXPECT_EQ(rdwg_tags_write(file), 3);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // A tag takes two lines, its name and then A with the width: 5 for "STEEL", 80 for the 120
  // characters, and 4 for the empty value.
  EXPECT_EQ(text.str(), "Material\nA5\nRemark\nA80\nN\nA4\n");
  std::filesystem::remove(path);
}

TEST_F(AttributeTags, TheCurrentTagGoesToTheEngineByNumberInTextSlotFive) {
  int number = -2, status = -2;
  // With an empty table the call reports status 1 and the number 0, which is no valid tag because
  // numbers start at 1.
  rdwg_tag_name_out(number, status);
  EXPECT_EQ(status, 1);  // no tag yet
  EXPECT_EQ(number, 0);
  add("first", "1");
  add(std::string(40, 'L'), "2");
  rdwg_tag_name_out(number, status);
  EXPECT_EQ(status, 0);
  // The number is the index plus one, so the second entry, at index 1, goes out as 2. Its name of
  // 40 letters reaches the slot cut to 31.
  EXPECT_EQ(number, 2);
  EXPECT_EQ(yv::textSlot(tags::kNameSlot), std::string(31, 'L'));
  // Meeting a known tag again makes its entry the current one: the number goes back from 2 to 1,
  // and the slot shows the name as it was first spelled.
  add("FIRST", "3");
  rdwg_tag_name_out(number, status);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(yv::textSlot(tags::kNameSlot), "first");
}

TEST(ReaderPointServices, AnAngleIsBroughtIntoHalfATurn) {
  struct Case {
    double degrees, expected;
  };
  // Whole half turns are added or taken off until the angle lies from 0 up to 180: -720.25 + 5 *
  // 180 = 179.75, and 540 - 3 * 180 = 0. A negative angle as tiny as -1e-11 stays as it is and
  // does not jump to nearly 180, while -1e-9 is already turned.
  const Case cases[] = {{360, 0},       {-90, 90},        {180, 0},         {0, 0},
                        {540, 0},       {45, 45},         {-1e-11, -1e-11}, {-1e-9, 180 - 1e-9},
                        {179.5, 179.5}, {-720.25, 179.75}};
  for (const Case& c : cases)
    EXPECT_NEAR(rdwg_angle_mod180(c.degrees), c.expected, 1e-9) << c.degrees;
}

TEST(ReaderPointServices, AnAngleOfNoSizeOrAHugeOneEndsInRange) {
  // Taking 180 off 1e300 again and again would never change it, as the step is lost in rounding,
  // so a plain loop would not end. A NaN result would fail both comparisons, so even that input
  // has to give a real number.
  for (const double d : {1e300, -1e300, 1e15, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    const double a = rdwg_angle_mod180(d);
    EXPECT_GE(a, -1e-10) << d;
    EXPECT_LE(a, 179.9999999999) << d;
  }
}

TEST(ReaderPointServices, TheDistanceOfTwoStoredPointsIsTakenInThePlane) {
  Put_Point_Xyz(1, 1, 2, 0);
  Put_Point_Xyz(2, 4, 6, 12);
  // The steps are 3 in x and 4 in y, which gives 5. With the 12 in z counted as well it would be
  // 13.
  EXPECT_DOUBLE_EQ(rdwg_point_distance(1, 2), 5.0);
  EXPECT_DOUBLE_EQ(rdwg_point_distance(2, 2), 0.0);
}

TEST_F(AttributeTags, TheInsertionBaseOfAnotherDrawingIsReadFromItsHeader) {
  // The nines show that all three coordinates are overwritten, here and in the failing cases
  // below.
  double base[3] = {9, 9, 9};
  ASSERT_TRUE(rdwg_header_point(std::string(YV_TEST_DATA) + "/layers_ac1015.dxf", base));
  EXPECT_DOUBLE_EQ(base[0], 1.0);
  EXPECT_DOUBLE_EQ(base[1], 2.0);
  EXPECT_DOUBLE_EQ(base[2], 3.0);
}

TEST_F(AttributeTags, AMissingOrDamagedDrawingGivesNoInsertionBase) {
  const std::filesystem::path damaged = std::filesystem::temp_directory_path() /
                                        ("yv_damaged_" + std::to_string(::getpid()) + ".dxf");
  // The stream is a temporary and closes at the end of this statement, so the text is on disk
  // before it is read. The header names $INSBASE but has words where group 10 needs a number.
  std::ofstream(damaged) << "  0\nSECTION\n  2\nHEADER\n  9\n$INSBASE\n 10\nnot a number\n";
  for (const std::string& path :
       {std::string("/nonexistent/folder/none.dxf"), damaged.string(), std::string()}) {
    // A failure must leave the origin in base, not the caller's old values or a half-read point.
    double base[3] = {9, 9, 9};
    EXPECT_FALSE(rdwg_header_point(path, base)) << path;
    EXPECT_EQ(base[0], 0.0);
    EXPECT_EQ(base[1], 0.0);
    EXPECT_EQ(base[2], 0.0);
  }
  std::filesystem::remove(damaged);
}

}  // namespace
