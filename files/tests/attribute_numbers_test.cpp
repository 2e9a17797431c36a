// Entity numbers held in attribute texts: the point lists of plane
// attributes 83 and 84 and the curve, line and symbol numbers of animation
// attributes follow their entities through a save and a read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "files/attribute_section.h"
#include "files/relative_paths.h"
#include "files/tests/drawing_fixture.h"
#include "links/current_drawing.h"
#include "files/whole_drawing.h"
#include "solids/animation_texts.h"
#include "solids/motion_records.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;
using namespace yv::drawing;

namespace {

// The whole buffer is blanked first, because a shorter text would otherwise leave the tail of the
// previous case behind it. The text must fit the buffer, as the copy does not check its length.
void setListText(const std::string& t) {
  std::memset(Number_List.text, ' ', sizeof Number_List.text);
  std::memcpy(Number_List.text, t.data(), t.size());
}

// Reading ends at the first item that is not a number: "12,abc,4" gives 12 alone, and the 4 after
// the bad item is not picked up.
TEST(NumberList, ReadsNumbersUpToTheFirstThatIsNone) {
  struct Case {
    std::string text;
    std::vector<double> numbers;
  } cases[] = {{"12,abc,4", {12}}, {"", {}}, {"1.5,2,-3", {1.5, 2, -3}}, {"7", {7}}, {"x,1", {}}};
  for (const Case& c : cases) {
    setListText(c.text);
    Parse_Number_List();
    // The count is asserted before the values are compared, since entries beyond it may be left
    // from an earlier case. The numbers are stored from index 1.
    ASSERT_EQ(Number_List.count, static_cast<int>(c.numbers.size())) << c.text;
    for (std::size_t i = 0; i < c.numbers.size(); ++i)
      EXPECT_DOUBLE_EQ(Number_List.numbers[i + 1], c.numbers[i]);
  }
}

// Codes 3000100 to 3000500 become 3010000 plus 100 for each step above 3000100: 3000101 gives
// 3010100 and 3000500 gives 3050000. The neighbours 3000099 and 3000501 lie just outside and stay
// as they are.
TEST(OldAngleCode, MovesIntoThePresentRange) {
  const int cases[][2] = {{3000100, 3010000}, {3000101, 3010100}, {3000500, 3050000},
                          {3000099, 3000099}, {3000501, 3000501}, {5, 5}};
  for (const auto& c : cases) {
    int code = c[0];
    Convert_Old_Angle_Code(code);
    EXPECT_EQ(code, c[1]) << c[0];
  }
}

class PointLists : public DrawingChain {};

// One number under 83 and two under 84 are point numbers and move by the offset: 3,5 becomes
// 103,105. Three numbers are left alone under either code, and so is code 81. A lone 0 under 83
// becomes three zero values. In "3,999" the second point would be 1099, which is not among the 110
// points, so the whole list collapses to "0".
TEST_F(PointLists, AReadAddsTheLoadsPointOffset) {
  // The drawing needs points beyond the offset of 100, or the shifted numbers 103, 105 and 107
  // would name nothing.
  for (int i = 0; i < 110; ++i) point(i, 0, 0);
  Number_List.loadPointOffset = 100;
  struct Case {
    int code;
    std::string text, want;
  } cases[] = {
      {84, "3,5", "103,105"}, {83, "7", "107"},           {83, "0", "0.0,0.0,0.0"},
      {84, "3,999", "0"},     {83, "1.5,2,3", "1.5,2,3"}, {84, "1,2,3", "1,2,3"},
      {81, "3,5", "3,5"},
  };
  for (const Case& c : cases) {
    std::string t = yv::fixedField(c.text, 256);
    // The length goes in as that of the old text and comes back as that of the new one: "3,5" is 3
    // characters, "103,105" is 7. The field itself keeps its 256 characters.
    int length = static_cast<int>(c.text.size());
    Format_Number_List(yv::number_list::kRead, c.code, t, length);
    EXPECT_EQ(t.substr(0, static_cast<std::size_t>(length)), c.want) << c.code << " " << c.text;
    EXPECT_EQ(t.size(), 256u);
  }
  // The offset is global state, so it is put back to 0 for the tests that run after this one.
  Number_List.loadPointOffset = 0;
}

// Builds a keyframe text in fixed columns, with the curve number in the first ten. The other
// values stay the same from call to call, so two rows differ just by their curve.
std::string keyframeRow(int curve) {
  char b[96];
  std::snprintf(b, sizeof b, "%10d%3d%2d%2d%3d%10.3f%10.3f%10.3f%8.3f%8.3f%8.3f", curve, 1, 0, 0,
                10, 1.0, 2.0, 3.0, 0.0, 0.0, 45.0);
  return b;
}
// Builds the 20-character head of a motion text: the kind in two columns, then three numbers of
// six columns each.
std::string motion(int kind, int a, int b, int c) {
  char t[64];
  std::snprintf(t, sizeof t, "%2d%6d%6d%6d", kind, a, b, c);
  return t;
}

// Stores an attribute and checks at once that it can be read back, so that a later mismatch points
// to the save or the read. Put_NGA takes class, number, code, while attributeText takes code,
// number, class.
void put(int cls, int n, int code, const std::string& t) {
  Put_NGA(cls, n, code, t, static_cast<int>(t.size()));
  ASSERT_EQ(attributeText(code, n, cls).empty(), t.empty()) << "attribute " << code << " taken";
}

// Point 8 is renumbered to 7 by the save, so the list "8,2" must come back as "7,2". The first
// read goes into an empty drawing and adds nothing to the numbers; the second adds the highest
// number each class had before it.
TEST_F(PointLists, NumbersInAttributeTextsFollowTheirEntities) {
  buildDrawing();  // its point 8 is saved as point 7
  put(kPlaneClass, 1, 84, "8,2");
  put(kPlaneClass, 1, 83, "8");
  put(kSymbolClass, 1, 91, "Anirfs");
  put(kSymbolClass, 1, 104, keyframeRow(1));
  put(kSymbolClass, 1, 90, motion(1, 0, 2, 1));
  save("F", true);
  freshDrawing();
  ASSERT_EQ(readFull("F"), 0);
  // These counts must be taken before the second read, because they are the offsets that its
  // entities receive.
  const int points = Drawing_Counts.highest(kPointClass),
            lines = Drawing_Counts.highest(kLineClass);
  const int curves = Drawing_Counts.highest(kCurveClass),
            symbols = Drawing_Counts.highest(kSymbolClass);
  const int planes = Drawing_Counts.highest(kPlaneClass);
  EXPECT_EQ(attributeText(84, 1, kPlaneClass), "7,2");
  EXPECT_EQ(attributeText(83, 1, kPlaneClass), "7");
  EXPECT_EQ(attributeText(104, 1, kSymbolClass), keyframeRow(1));
  EXPECT_EQ(attributeText(90, 1, kSymbolClass), motion(1, 0, 2, 1));
  // A second copy names its own entities.
  ASSERT_EQ(readFull("F"), 0);
  EXPECT_EQ(attributeText(84, 1 + planes, kPlaneClass),
            std::to_string(7 + points) + "," + std::to_string(2 + points));
  EXPECT_EQ(attributeText(104, 1 + symbols, kSymbolClass), keyframeRow(1 + curves));
  // In this record the second number is a line and the third a symbol, so each moves by the count
  // of its own class. The first number is 0, names nothing and stays 0.
  EXPECT_EQ(attributeText(90, 1 + symbols, kSymbolClass), motion(1, 0, 2 + lines, 1 + symbols));
}

// The same check for a record made by Write_Motion_Record and read by Read_Motion_Kind, instead of
// texts put together by hand. The follow number must move with the symbols and the code with the
// lines, while the real values stay unchanged.
TEST_F(PointLists, AMotionRecordReadBackNamesTheSameEntitiesAfterASaveAndAMerge) {
  buildDrawing();
  // Kind 8: F the symbol itself, the pivot's line as the code.
  const double t1[3] = {1.5, 0, 0}, t2[3] = {-2, 3, 0};
  Write_Motion_Record(8, 1, 1, 1, 0, t1, t2);
  save("M", true);
  freshDrawing();
  ASSERT_EQ(readFull("M"), 0);
  const int lines = Drawing_Counts.highest(kLineClass),
            symbols = Drawing_Counts.highest(kSymbolClass);
  int kind = 0;
  Motion_Record r;
  Read_Motion_Kind(kind, 1, r);
  ASSERT_EQ(kind, 8);
  EXPECT_EQ(r.follow, 1);
  EXPECT_EQ(r.code, 1);
  EXPECT_DOUBLE_EQ(r.t2[1], 3.0);
  // Merged after the drawing's own entities: the copy names its own.
  ASSERT_EQ(readFull("M"), 0);
  // The merged symbol 1 is now 1 + symbols, so its record is looked up under that number.
  Read_Motion_Kind(kind, 1 + symbols, r);
  ASSERT_EQ(kind, 8);
  EXPECT_EQ(r.follow, 1 + symbols);
  EXPECT_EQ(r.code, 1 + lines);
  EXPECT_DOUBLE_EQ(r.t1[0], 1.5);
}

// The first function renumbers the last number, the second the first and the third the middle one.
// The first is applied only when the flag is true.
TEST(AnimationTexts, AMotionRecordOfAnotherKindFollowsItsSymbolAndCurve) {
  std::string t = motion(6, 4, 3, 2) + "       1.0       2.0";
  const auto plus = [](int k) { return [k](int n) { return n + k; }; };
  // With the flag false, 4 becomes 14 and 3 becomes 23, but the 2 stays. The text behind the
  // columns must survive untouched.
  ASSERT_TRUE(yv::animation::renumberMotion(t, plus(100), plus(10), plus(20), false));
  EXPECT_EQ(t, motion(6, 14, 23, 2) + "       1.0       2.0");
  // With the flag true the last number moves too, from 2 to 102; adding 0 keeps the other two.
  ASSERT_TRUE(yv::animation::renumberMotion(t, plus(100), plus(0), plus(0), true));
  EXPECT_EQ(t, motion(6, 14, 23, 102) + "       1.0       2.0");
  // A text that does not read stays as it is.
  std::string bad = " 6   abc     3";
  EXPECT_FALSE(yv::animation::renumberMotion(bad, plus(1), plus(1), plus(1), true));
  EXPECT_EQ(bad, " 6   abc     3");
}

}  // namespace

namespace {

TEST(RelativePaths, NamesBelowTheStoreFolderOrItsAncestorsBecomeRelative) {
  struct Case {
    std::string name, store, program;
    bool upper;
    std::string want;
  } cases[] = {
      {"C:\\WORK\\JOB\\ROOF.BMP", "C:\\WORK\\JOB\\", "C:\\YV\\", false, "ROOF.BMP"},
      {"C:\\WORK\\JOB\\PIC\\ROOF.BMP", "C:\\WORK\\JOB\\", "C:\\YV\\", false, "PIC\\ROOF.BMP"},
      {"C:\\WORK\\OTHER\\ROOF.BMP", "C:\\WORK\\JOB\\", "C:\\YV\\", false, "..\\OTHER\\ROOF.BMP"},
      {"D:\\ELSE\\ROOF.BMP", "C:\\WORK\\JOB\\", "C:\\YV\\", false, "D:\\ELSE\\ROOF.BMP"},
      {"c:\\work\\job\\roof.bmp", "C:\\WORK\\JOB\\", "C:\\YV\\", false, "c:\\work\\job\\roof.bmp"},
      {"c:\\work\\job\\roof.bmp", "C:\\WORK\\JOB\\", "C:\\YV\\", true, "roof.bmp"},
      {"*ROOF.BMP", "C:\\WORK\\JOB\\", "C:\\YV\\", false, "*ROOF.BMP"},
      {"ROOF.BMP", "C:\\WORK\\JOB\\", "C:\\YV\\", false, "ROOF.BMP"},
      // The store inside the program folder: names relative to the program.
      {"DRW\\PIC\\ROOF.BMP", "C:\\YV\\DRW\\", "C:\\YV\\", false, "PIC\\ROOF.BMP"},
      {"SYM\\ROOF.BMP", "C:\\YV\\DRW\\", "C:\\YV\\", false, "SYM\\ROOF.BMP"},
      {"C:\\YV\\X\\ROOF.BMP", "C:\\YV\\", "C:\\YV\\", false, "C:\\YV\\X\\ROOF.BMP"},
      // No store folder with a parent: nothing changes.
      {"C:\\WORK\\ROOF.BMP", "", "C:\\YV\\", false, "C:\\WORK\\ROOF.BMP"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(yv::relativeTo(c.name, c.store, c.program, c.upper), c.want)
        << c.name << " in " << c.store;
}

// Attribute 119 is matched against the folder without regard to case, 81 becomes relative through
// the parent folder, and 82 is kept in full even though its file lies right in the store folder.
TEST_F(PointLists, FileNameAttributesAreSavedRelativeToTheStore) {
  buildDrawing();
  put(kSymbolClass, 1, 119, "c:\\work\\job\\sym\\door.sym");
  put(kPlaneClass, 1, 81, "C:\\WORK\\PICS\\ROOF.BMP");
  put(kPlaneClass, 1, 82, "C:\\WORK\\JOB\\KEEP.BMP");
  // The save works from this global folder. It is cleared again straight after, so neither the
  // read below nor later tests depend on it.
  yv::setCurrentDrawingFolder("C:\\WORK\\JOB\\");
  save("F", true);
  yv::setCurrentDrawingFolder("");
  freshDrawing();
  ASSERT_EQ(readFull("F"), 0);
  EXPECT_EQ(attributeText(119, 1, kSymbolClass), "sym\\door.sym");
  EXPECT_EQ(attributeText(81, 1, kPlaneClass), "..\\PICS\\ROOF.BMP");
  EXPECT_EQ(attributeText(82, 1, kPlaneClass), "C:\\WORK\\JOB\\KEEP.BMP");
}

}  // namespace
