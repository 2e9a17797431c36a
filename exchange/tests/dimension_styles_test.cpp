// The import's dimension styles on a drawing ezdxf wrote
// (data/write_dimensions_fixture.py): the DIMSTYLE table with style 0 from
// the header, the zero-scale styles, styles by name and by handle, and the
// DSTYLE overrides of an entity's extended data.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/text_case.h"
#include "exchange/dimension_styles.h"
#include "exchange/tests/reader_fixture.h"

namespace {

using yv::test::fixture;

// Reads the dimension styles of one drawing afresh for each test and checks them through the
// global rdwg_dimstyle_table, where index 0 holds the header's values and the named styles follow.
// The tables are set up after the drawing is opened and before the styles are read, and are freed
// before the base fixture closes down. Tests of overrides first walk model space with
// selectDimension, which leaves an entity in the shared header and record buffers;
// rdwg_dim_overrides then works on that current entity and changes the style copy it is given.
class DimensionStyles : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    open(fixture("dimensions_ac1015.dxf"));
    int status = -1;
    // Status starts at -1, so a call that left it untouched would fail the check.
    rdwg_dim_tables_init(status);
    ASSERT_EQ(status, 0);
    rdwg_read_dimstyles(status);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override {
    rdwg_dim_tables_free();
    ReaderTest::TearDown();
  }
  // Puts the model-space DIMENSION of that position into the kit's record
  // buffers, as the item walk leaves an entity it reads.
  void selectDimension(int position) {
    // The ASSERT and FAIL macros return from the function they stand in, so this helper has to
    // return void.
    adDrawing* dwg = rdwg_drawing();
    adBlkhdr model;
    ASSERT_TRUE(adBlkhdrSeekHandle(dwg, adIsSpaceBlock(dwg, 1), &model));
    adEntList* list = adBlkhdrEntList(dwg, &model);
    ASSERT_TRUE(adEntListRewind(list));
    int seen = 0;
    // Each step overwrites the shared buffers, and the early return keeps the wanted entity in
    // them. The position counts from zero over DIMENSIONs alone, since seen++ runs after the name
    // has matched: 8 means the ninth, whatever lies between.
    while (adEntListNext(list, rdwg_entity_header(), rdwg_entity_record()))
      if (rdwg_entity_header()->dxfname == "DIMENSION" && seen++ == position) return;
    FAIL() << "no dimension " << position;
  }
  // The reference points into the global table, so it shows later changes there and ends with the
  // table. An unknown name yields style 0.
  static const Rdwg_Dim_Style& style(const std::string& name) {
    return rdwg_dimstyle_table.styles[rdwg_find_dimstyle(name)];
  }
};

struct Style_Case {
  const char* name;
  double dimscale, dimasz, dimtsz, dimtxt, dimgap, dimlfac, dimexo;
  int dimclrd, dimclrt, dimse1, dimtol;
  const char* dimblk;
  // 1 where the file's dimscale is zero. The table then keeps 1.0 as the scale, as the YV_ZERO row
  // shows, and this flag is what still tells it from a true 1.0.
  int zeroScale;
};

TEST_F(DimensionStyles, TableStylesCarryTheirVariables) {
  const Style_Case cases[] = {
      {"YV_TICKS", 1.0, 0.4, 0.1, 0.2, 0.625, 1.0, 0.625, 0, 0, 0, 0, "_DOT", 0},
      {"YV_ARROWS", 1.0, 0.5, 0.0, 0.35, 0.2, 2.0, 0.1, 1, 3, 0, 0, "_OPEN90", 0},
      {"YV_ZERO", 1.0, 2.5, 0.0, 2.5, 0.625, 1.0, 0.625, 4, 4, 1, 0, "", 1},
      {"YV_TOL", 1.0, 2.5, 0.0, 2.5, 0.625, 1.0, 0.625, 0, 0, 0, 1, "", 0},
  };
  for (const Style_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = rdwg_find_dimstyle(c.name);
    // Index 0 is the answer for an unknown name, so a missing style stops here instead of being
    // compared with the header's values.
    ASSERT_GT(index, 0);
    const Rdwg_Dim_Style& s = rdwg_dimstyle_table.styles[index];
    EXPECT_EQ(s.name, c.name);
    EXPECT_DOUBLE_EQ(s.dimscale, c.dimscale);
    EXPECT_DOUBLE_EQ(s.dimasz, c.dimasz);
    EXPECT_DOUBLE_EQ(s.dimtsz, c.dimtsz);
    EXPECT_DOUBLE_EQ(s.dimtxt, c.dimtxt);
    EXPECT_DOUBLE_EQ(s.dimlfac, c.dimlfac);
    EXPECT_EQ(s.dimclrd, c.dimclrd);
    EXPECT_EQ(s.dimclrt, c.dimclrt);
    EXPECT_EQ(s.dimse1, c.dimse1);
    EXPECT_EQ(s.dimtol, c.dimtol);
    // Block names are matched without regard to case.
    EXPECT_TRUE(yv::sameIgnoringCase(s.dimblk, c.dimblk)) << s.dimblk;
    EXPECT_EQ(rdwg_dimstyle_table.zeroScale[index], c.zeroScale);
  }
  // These two values differ from the 0.625 listed in the other rows, so they must come from
  // YV_ARROWS itself.
  EXPECT_DOUBLE_EQ(style("YV_ARROWS").dimgap, 0.2);
  EXPECT_DOUBLE_EQ(style("YV_ARROWS").dimexo, 0.1);
  const Rdwg_Dim_Style& tol = style("YV_TOL");
  EXPECT_DOUBLE_EQ(tol.dimtp, 0.01);
  EXPECT_DOUBLE_EQ(tol.dimtm, 0.02);
  EXPECT_EQ(tol.dimtzin, 8);
  EXPECT_TRUE(yv::sameIgnoringCase(tol.dimblk1, "_ARCHTICK")) << tol.dimblk1;
}

TEST_F(DimensionStyles, StyleZeroIsTheHeaders) {
  const Rdwg_Dim_Style& s = rdwg_dimstyle_table.styles[0];
  EXPECT_DOUBLE_EQ(s.dimscale, 2.5);
  EXPECT_DOUBLE_EQ(s.dimasz, 0.3);
  EXPECT_DOUBLE_EQ(s.dimtxt, 0.25);
  EXPECT_DOUBLE_EQ(s.dimgap, 0.05);
  EXPECT_DOUBLE_EQ(s.dimlfac, 1.5);
  EXPECT_DOUBLE_EQ(s.dimexo, 0.125);
  EXPECT_EQ(s.dimclrd, 5);
  EXPECT_EQ(s.dimclrt, 6);
  // The header's scale is 2.5, not zero, so style 0 is not flagged.
  EXPECT_EQ(rdwg_dimstyle_table.zeroScale[0], 0);
  // The table's own styles follow in file order, then nothing else.
  EXPECT_EQ(rdwg_dimstyle_table.styles.size(), rdwg_dimstyle_table.zeroScale.size());
  // One more than the file's count, for style 0 at the front; n table styles take the indices 1 to
  // n.
  EXPECT_EQ(rdwg_dimstyle_table.styles.size(),
            static_cast<std::size_t>(adDimstyleCount(rdwg_drawing())) + 1);
}

TEST_F(DimensionStyles, NamesAreFoundInAnyCaseAndUnknownOnesGiveStyleZero) {
  EXPECT_EQ(rdwg_find_dimstyle("yv_ticks"), rdwg_find_dimstyle("YV_TICKS"));
  EXPECT_GT(rdwg_find_dimstyle("Yv_Arrows"), 0);
  EXPECT_EQ(rdwg_find_dimstyle("YV_MISSING"), 0);
  EXPECT_EQ(rdwg_find_dimstyle(""), 0);
}

// The flag decides, not the stored value: YV_ZERO and YV_TICKS both hold 1.0 beforehand, but
// YV_ZERO alone moves to 4.0. Style 0 keeps its 2.5.
TEST_F(DimensionStyles, FlaggedStylesTakeTheViewportScale) {
  rdwg_set_flagged_dimscale(4.0);
  EXPECT_DOUBLE_EQ(style("YV_ZERO").dimscale, 4.0);
  EXPECT_DOUBLE_EQ(style("YV_TICKS").dimscale, 1.0);
  EXPECT_DOUBLE_EQ(rdwg_dimstyle_table.styles[0].dimscale, 2.5);
}

TEST_F(DimensionStyles, StylesAreFoundByHandle) {
  adDrawing* dwg = rdwg_drawing();
  Rdwg_Dim_Style s;
  ASSERT_TRUE(rdwg_dimstyle_by_handle(adDimstyleFindName(dwg, "YV_ARROWS"), s));
  EXPECT_EQ(s.name, "YV_ARROWS");
  EXPECT_DOUBLE_EQ(s.dimlfac, 2.0);
  ASSERT_TRUE(rdwg_dimstyle_by_handle(adDimstyleFindName(dwg, "YV_ZERO"), s));
  EXPECT_DOUBLE_EQ(s.dimscale, 1.0);  // the zero scale as the table keeps it
  // An unknown handle leaves the style as it was.
  s.dimtxt = 7.0;
  // s still holds YV_ZERO from the last successful lookup. The 7.0 differs from that style's 2.5,
  // so a lookup that refilled s before failing would show.
  for (adHandle unknown : {adHandle{0}, adHandle{0xFFFFFF}}) {
    EXPECT_FALSE(rdwg_dimstyle_by_handle(unknown, s));
    EXPECT_EQ(s.name, "YV_ZERO");
    EXPECT_DOUBLE_EQ(s.dimtxt, 7.0);
  }
}

TEST_F(DimensionStyles, ExtendedDataOverridesTheStyle) {
  selectDimension(8);
  // A copy, so the overrides do not reach the table's own YV_ARROWS.
  Rdwg_Dim_Style s = style("YV_ARROWS");
  Rdwg_Dim_Override_Names names;
  int flags = 0;
  rdwg_dim_overrides(s, names, flags);
  namespace o = yv::dim_override;
  // The whole word is compared: a bit too many fails as well as one missing.
  EXPECT_EQ(flags, o::kScale | o::kLfac | o::kTxt | o::kGap | o::kClrd | o::kClrt | o::kTzin |
                       o::kAsz | o::kSah | o::kPost | o::kBlk);
  EXPECT_DOUBLE_EQ(s.dimscale, 3.0);
  // An override replaces the style's value and does not multiply it: 0.5 over 2.0 gives 0.5, not
  // 1.0.
  EXPECT_DOUBLE_EQ(s.dimlfac, 0.5);
  EXPECT_DOUBLE_EQ(s.dimtxt, 0.6);
  EXPECT_DOUBLE_EQ(s.dimgap, 0.3);
  EXPECT_DOUBLE_EQ(s.dimasz, 0.7);
  EXPECT_EQ(s.dimclrd, 2);
  EXPECT_EQ(s.dimclrt, 2);
  EXPECT_EQ(s.dimtzin, 4);
  EXPECT_EQ(s.dimsah, 1);
  EXPECT_EQ(s.dimpost, "<> cm");
  // Overridden texts are delivered twice, in the style and in names, where a caller can tell them
  // from inherited ones.
  EXPECT_EQ(names.dimpost, "<> cm");
  EXPECT_TRUE(yv::sameIgnoringCase(names.dimblk, "_DOT")) << names.dimblk;
  EXPECT_TRUE(yv::sameIgnoringCase(s.dimblk, "_DOT")) << s.dimblk;
  // Untouched variables keep the style's values.
  EXPECT_DOUBLE_EQ(s.dimexo, 0.1);
}

TEST_F(DimensionStyles, AnEntityWithoutOverridesLeavesTheStyle) {
  selectDimension(0);
  Rdwg_Dim_Style s = style("YV_ARROWS");
  // Filled beforehand, like flags with -1, to show that the call clears its outputs even when it
  // finds no overrides.
  Rdwg_Dim_Override_Names names{"x", "y", "z", "w"};
  int flags = -1;
  rdwg_dim_overrides(s, names, flags);
  EXPECT_EQ(flags, 0);
  EXPECT_TRUE(names.dimblk.empty() && names.dimpost.empty());
  EXPECT_DOUBLE_EQ(s.dimlfac, 2.0);
}

// Overrides written by hand: under another application they are not read;
// a zero scale, a vanishing text height and an arrow block the drawing
// lacks are not taken as they stand.
TEST(DimensionOverrides, HostileValuesAreTamed) {
  using yv::test::groups;
  // Inside the braces a 1070 group names the variable and the next group gives its value. Under
  // ACAD, with "dstyle" accepted in lower case, 40 brings a zero scale, 140 a tiny text height and
  // 5 an absent block. The unknown 999 is passed over together with its value 1, so the pairs stay
  // in step and 147 still gets 0.5. The last 41 meets the closing brace instead of a value.
  const std::string xdata = groups(
      {{1001, "OTHER"}, {1000, "DSTYLE"}, {1002, "{"},      {1070, "41"},  {1040, "9.0"},
       {1002, "}"},     {1001, "ACAD"},   {1000, "dstyle"}, {1002, "{"},   {1070, "40"},
       {1040, "0.0"},   {1070, "140"},    {1040, "1e-9"},   {1070, "5"},   {1000, "NO_SUCH_BLOCK"},
       {1070, "999"},   {1070, "1"},      {1070, "147"},    {1040, "0.5"}, {1070, "41"},
       {1002, "}"}});
  const std::string line =
      groups({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}) + xdata;
  // A plain TEST has no fixture, so this one is made by hand. TestBody is pure virtual in gtest
  // and needs a body before an object can exist; the using lines make the inherited members
  // callable from here.
  struct Local : yv::test::ReaderTest {
    void TestBody() override {}
    using ReaderTest::open;
    using ReaderTest::SetUp;
    using ReaderTest::TearDown;
  } reader;
  // gtest runs SetUp and TearDown for its own test objects, not for this local one, so both are
  // called explicitly.
  reader.SetUp();
  reader.open(yv::test::drawing(line, {}, {{"0", 7, 0}}, {"ACAD", "OTHER"}));
  adDrawing* dwg = rdwg_drawing();
  adBlkhdr model;
  ASSERT_TRUE(adBlkhdrSeekHandle(dwg, adIsSpaceBlock(dwg, 1), &model));
  adEntList* list = adBlkhdrEntList(dwg, &model);
  ASSERT_TRUE(adEntListRewind(list));
  // One step reaches the LINE, the sole entity given. It serves as well as a DIMENSION, since the
  // overrides come from the extended data.
  ASSERT_TRUE(adEntListNext(list, rdwg_entity_header(), rdwg_entity_record()));
  Rdwg_Dim_Style s;
  // Differs from the 1e-9 in the data, so the check below shows that the height was kept.
  s.dimtxt = 0.4;
  Rdwg_Dim_Override_Names names;
  int flags = 0;
  rdwg_dim_overrides(s, names, flags);
  namespace o = yv::dim_override;
  // The zero scale still counts as an override and sets its bit, but is taken as 1.0. The refused
  // height and block and the 41 without a value set none.
  EXPECT_EQ(flags, o::kScale | o::kGap);
  EXPECT_DOUBLE_EQ(s.dimscale, 1.0);
  EXPECT_DOUBLE_EQ(s.dimtxt, 0.4);
  // The default arrow size remains: neither the 9.0 under OTHER nor the unfinished 41 has touched
  // it.
  EXPECT_DOUBLE_EQ(s.dimasz, 0.18);
  EXPECT_DOUBLE_EQ(s.dimgap, 0.5);
  EXPECT_TRUE(s.dimblk.empty());
  EXPECT_TRUE(names.dimblk.empty());
  reader.TearDown();
}

}  // namespace
