// The DXF reader of the drawing-file kit on hand-made files: release 12
// drawings without handles or block headers, line ends, comments, UTF-8
// texts, and malformed files refused with the line or offset.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/tests/dwgkit_support.h"

namespace {

using namespace pl;

// Groups as "code\nvalue\n" lines from pairs.
std::string dxf(std::initializer_list<std::pair<const char*, const char*>> groups,
                const char* end = "\n") {
  // The line end goes after the code and again after the value, so {"0", "EOF"} with "\r\n"
  // becomes "0\r\nEOF\r\n". Codes and values are C strings and would end at a NUL byte, so this
  // helper suits ASCII files and not binary ones.
  std::string out;
  for (const auto& [code, value] : groups) out += std::string(code) + end + value + end;
  return out;
}

// A release 12 drawing as older programs write it: no handles, no block
// header table, a layer used without being in the layer table.
std::string r12Drawing(const char* end = "\n") {
  // Several tests count on these groups: the base point (1, 2) of DOOR, the one entity with group
  // 67, the layer SHEET missing from the table, and the order POINT, INSERT. A change to any of
  // them needs the same change in the expectations below.
  return dxf({{"999", "made by hand"},
              {"0", "SECTION"},
              {"2", "HEADER"},
              {"9", "$ACADVER"},
              {"1", "AC1009"},
              {"9", "$CLAYER"},
              {"8", "WALLS"},
              {"0", "ENDSEC"},
              {"0", "SECTION"},
              {"2", "TABLES"},
              {"0", "TABLE"},
              {"2", "LAYER"},
              {"70", "1"},
              {"0", "LAYER"},
              {"2", "WALLS"},
              {"70", "0"},
              {"62", "3"},
              {"6", "CONTINUOUS"},
              {"0", "ENDTAB"},
              {"0", "ENDSEC"},
              {"0", "SECTION"},
              {"2", "BLOCKS"},
              {"0", "BLOCK"},
              {"8", "0"},
              {"2", "DOOR"},
              {"70", "0"},
              {"10", "1.0"},
              {"20", "2.0"},
              {"30", "0.0"},
              {"0", "LINE"},
              {"8", "0"},
              {"10", "0"},
              {"20", "0"},
              {"11", "1"},
              {"21", "1"},
              {"0", "ENDBLK"},
              {"8", "0"},
              {"0", "ENDSEC"},
              {"0", "SECTION"},
              {"2", "ENTITIES"},
              {"0", "POINT"},
              {"8", "WALLS"},
              {"10", "1.5"},
              {"20", "2.5"},
              {"30", "3.5"},
              {"999", "a comment between groups"},
              {"0", "CIRCLE"},
              {"8", "SHEET"},
              {"67", "1"},
              {"10", "5"},
              {"20", "5"},
              {"40", "2"},
              {"0", "INSERT"},
              {"8", "0"},
              {"2", "DOOR"},
              {"10", "3"},
              {"20", "4"},
              {"0", "ENDSEC"},
              {"0", "EOF"}},
             end);
}

// The file defines one block, DOOR, and the reader adds the two space blocks, which makes three.
// Neither blocks nor entities carry a handle in the file, so the handles compared here were given
// out while reading.
TEST(DwgKitR12, BlockHeadersHandlesAndSpaceBlocksAreMadeUp) {
  pltest::Drawing dwg = pltest::loadText(r12Drawing());
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  const std::vector<adBlkhdr> blocks = pltest::blockHeaders(dwg.get());
  ASSERT_EQ(blocks.size(), 3u);
  // The order is part of the check: blocks of the file come first, then paper space, then model
  // space as the last.
  EXPECT_EQ(blocks[0].name, "DOOR");
  EXPECT_DOUBLE_EQ(blocks[0].base.y, 2.0);
  // The second argument of adIsSpaceBlock picks the space: 0 gives the handle of the paper space
  // block, 1 that of model space.
  EXPECT_EQ(blocks[1].handle, adIsSpaceBlock(dwg.get(), 0));
  EXPECT_EQ(blocks[2].handle, adIsSpaceBlock(dwg.get(), 1));

  const auto door = pltest::entitiesOf(dwg.get(), blocks[0].handle);
  // BLOCK and ENDBLK count as entities of a block defined in the file, so one LINE makes a list of
  // three.
  ASSERT_EQ(door.size(), 3u);
  EXPECT_EQ(door.front().header.enttype, AD_ENT_BLOCK);
  EXPECT_EQ(door[1].header.enttype, AD_ENT_LINE);
  EXPECT_EQ(door.back().header.enttype, AD_ENT_ENDBLK);

  const auto paper = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 0));
  // The circle is the one entity with 67 = 1. That group alone puts it in paper space, as no
  // entity here names an owner.
  ASSERT_EQ(paper.size(), 1u);
  EXPECT_EQ(paper[0].header.enttype, AD_ENT_CIRCLE);
  EXPECT_TRUE(paper[0].header.paperspace);
  // The radius, group 40 of the circle, is the first real of the record.
  EXPECT_DOUBLE_EQ(paper[0].record.real[0], 2.0);

  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  ASSERT_EQ(model.size(), 2u);
  EXPECT_EQ(model[0].header.enttype, AD_ENT_POINT);
  EXPECT_DOUBLE_EQ(model[0].record.pt[0].z, 3.5);
  EXPECT_EQ(model[1].header.enttype, AD_ENT_INSERT);
  // The text array is indexed by group code: text[2] is the value of group 2, here the name of the
  // inserted block.
  EXPECT_EQ(model[1].record.text[2], "DOOR");

  // Blocks and entities share one set, so a handle given both to a block and to an entity is
  // caught as well. The second part of insert's result is false when the handle was there already.
  std::set<adHandle> handles;
  for (const adBlkhdr& b : blocks) {
    EXPECT_NE(b.handle, 0u);
    EXPECT_TRUE(handles.insert(b.handle).second);
    for (const auto& e : pltest::entitiesOf(dwg.get(), b.handle)) {
      EXPECT_NE(e.header.enthandle, 0u);
      EXPECT_TRUE(handles.insert(e.header.enthandle).second);
    }
  }
  // A std::set is sorted, so rbegin is the greatest handle in use. The next handle must lie above
  // it, or the next record added would collide with one already read.
  adHandle next = 0;
  ASSERT_TRUE(adNextHandleCopy(dwg.get(), &next));
  EXPECT_GT(next, *handles.rbegin());
}

TEST(DwgKitR12, ALayerUsedButNotListedIsAdded) {
  pltest::Drawing dwg = pltest::loadText(r12Drawing());
  ASSERT_TRUE(dwg);
  // The file writes "SHEET" and the search asks for "sheet", so this also checks that layer names
  // are found without regard to case.
  const adHandle sheet = adLayerFindName(dwg.get(), "sheet");
  ASSERT_NE(sheet, 0u);
  adLayer layer;
  ASSERT_TRUE(adLayerSeekHandle(dwg.get(), sheet, &layer));
  EXPECT_EQ(layer.name, "SHEET");
  // The file says nothing of this layer but its name, so colour 7 and line type CONTINUOUS are the
  // values the reader fills in.
  EXPECT_EQ(layer.color, 7);
  EXPECT_EQ(layer.linetype, "CONTINUOUS");
  const auto paper = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 0));
  ASSERT_EQ(paper.size(), 1u);
  // The entity names its layer in group 8, yet its header also holds a handle, which must be that
  // of the added layer record.
  EXPECT_EQ(paper[0].header.entlayerobjhandle, sheet);
  adHeader header;
  ASSERT_TRUE(adHeaderCopyOut(dwg.get(), &header));
  // $CLAYER is the name "WALLS" in the file. The header holds a handle instead, so the reader must
  // look the name up once the layer table is known.
  EXPECT_EQ(header.clayer, adLayerFindName(dwg.get(), "WALLS"));
  EXPECT_EQ(header.acadver, "AC1009");
}

// Both files differ in nothing but their line ends. A carriage return left on a value would show
// as "POINT\r" against "POINT" in the names compared below.
TEST(DwgKitR12, CrLfLineEndsReadAsLf) {
  pltest::Drawing lf = pltest::loadText(r12Drawing("\n"));
  pltest::Drawing crlf = pltest::loadText(r12Drawing("\r\n"));
  ASSERT_TRUE(lf);
  ASSERT_TRUE(crlf) << adErrorText(adLastError());
  const auto a = pltest::entitiesOf(lf.get(), adIsSpaceBlock(lf.get(), 1));
  const auto b = pltest::entitiesOf(crlf.get(), adIsSpaceBlock(crlf.get(), 1));
  // The sizes must be asserted before the loop, because it uses the index of the first list on the
  // second.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].header.dxfname, b[i].header.dxfname);
    EXPECT_EQ(a[i].header.entlayer, b[i].header.entlayer);
    EXPECT_EQ(a[i].record.text[2], b[i].record.text[2]);
  }
}

// The code page is ANSI_1252 whatever the release, so the release alone decides how the bytes of
// the text are taken. The TEXT entity has the handle 2A and lies in model space, where firstText
// looks for it.
std::string textDrawing(const char* release, const char* text) {
  return dxf({{"0", "SECTION"},
              {"2", "HEADER"},
              {"9", "$ACADVER"},
              {"1", release},
              {"9", "$DWGCODEPAGE"},
              {"3", "ANSI_1252"},
              {"0", "ENDSEC"},
              {"0", "SECTION"},
              {"2", "ENTITIES"},
              {"0", "TEXT"},
              {"5", "2A"},
              {"8", "0"},
              {"10", "0"},
              {"20", "0"},
              {"40", "1"},
              {"1", text},
              {"0", "ENDSEC"},
              {"0", "EOF"}});
}

// Every outcome comes back as a string, so a failed load or an empty model space appears in the
// caller's comparison as a readable message instead of a crash. text[1] is group 1, the content of
// the TEXT.
std::string firstText(const std::string& file) {
  pltest::Drawing dwg = pltest::loadText(file);
  if (!dwg) return std::string("no drawing: ") + adErrorText(adLastError());
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  return model.empty() ? "no entity" : model[0].record.text[1];
}

TEST(DwgKitSpaces, AnEntityOwnedByPaperSpaceLiesThereWithoutGroup67) {
  const std::string file = dxf({{"0", "SECTION"},      {"2", "TABLES"},
                                {"0", "TABLE"},        {"2", "BLOCK_RECORD"},
                                {"0", "BLOCK_RECORD"}, {"5", "1F"},
                                {"2", "*Model_Space"}, {"0", "BLOCK_RECORD"},
                                {"5", "1B"},           {"2", "*Paper_Space"},
                                {"0", "ENDTAB"},       {"0", "ENDSEC"},
                                {"0", "SECTION"},      {"2", "ENTITIES"},
                                {"0", "LINE"},         {"5", "30"},
                                {"330", "1B"},         {"8", "0"},
                                {"0", "LINE"},         {"5", "31"},
                                {"330", "1F"},         {"8", "0"},
                                {"0", "ENDSEC"},       {"0", "EOF"}});
  pltest::Drawing dwg = pltest::loadText(file);
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  // The space blocks keep the handles of their records, found by name although the file has no
  // BLOCKS section. Handles are hexadecimal text, so "1B" is 0x1B, or 27.
  EXPECT_EQ(adIsSpaceBlock(dwg.get(), 0), 0x1Bu);
  EXPECT_EQ(adIsSpaceBlock(dwg.get(), 1), 0x1Fu);
  const auto paper = pltest::entitiesOf(dwg.get(), 0x1B);
  ASSERT_EQ(paper.size(), 1u);
  EXPECT_EQ(paper[0].header.enthandle, 0x30u);
  // The flag must agree with the owner even though the file never sets it.
  EXPECT_TRUE(paper[0].header.paperspace);
  const auto model = pltest::entitiesOf(dwg.get(), 0x1F);
  ASSERT_EQ(model.size(), 1u);
  EXPECT_EQ(model[0].header.enthandle, 0x31u);
}

TEST(DwgKitText, Utf8TextsBecomeTheCodePageWithEscapes) {
  struct Case {
    const char* release;
    const char* text;
    const char* expected;
  };
  // Adjacent literals are split before an "e" because a \x escape takes every hex digit that
  // follows: "\x9fe" would be one escape, not two characters. In the first case C3 BC becomes FC,
  // C3 9F becomes DF and E2 82 AC becomes 80, while CE A9 has no place in Windows-1252 and turns
  // into \U+03A9.
  const Case cases[] = {
      // UTF-8 files: Windows-1252 where it has the character, else an escape.
      {"AC1021",
       "Gr\xc3\xbc\xc3\x9f"
       "e \xe2\x82\xac \xce\xa9",
       "Gr\xfc\xdf"
       "e \x80 \\U+03A9"},
      {"AC1032", "\xf0\x9f\x98\x80!", "\\U+1F600!"},
      // A byte that begins no UTF-8 sequence is kept as it is.
      {"AC1024", "a\xe9z", "a\xe9z"},
      // Older releases are in the code page already.
      {"AC1018",
       "Gr\xfc\xdf"
       "e \\U+03A9",
       "Gr\xfc\xdf"
       "e \\U+03A9"},
  };
  // The release is printed with a failure because it identifies the case; each one in the table is
  // different.
  for (const Case& c : cases)
    EXPECT_EQ(firstText(textDrawing(c.release, c.text)), c.expected) << c.release;
}

TEST(DwgKitText, AByteOrderMarkPaddedCodesAndRecordNamesAreRead) {
  // Four oddities in one file: a byte order mark before the first code, codes padded with blanks
  // on the left, record names with blanks after them, and an empty line after EOF. There is no
  // HEADER section either, so the file states no release.
  const std::string file =
      "\xEF\xBB\xBF  0\nSECTION  \n  2\nENTITIES\n  0\nPOINT \n  8\n0\n 10\n1\n 20\n2\n  "
      "0\nENDSEC\n  "
      "0\nEOF\n\n";
  pltest::Drawing dwg = pltest::loadText(file);
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  ASSERT_EQ(model.size(), 1u);
  // The name in the file is "POINT " with a trailing blank, so the type is recognised only if that
  // blank is dropped first.
  EXPECT_EQ(model[0].header.enttype, AD_ENT_POINT);
  EXPECT_DOUBLE_EQ(model[0].record.pt[0].y, 2.0);
}

TEST(DwgKitText, HandlesOfTheFileAreKept) {
  pltest::Drawing dwg = pltest::loadText(textDrawing("AC1015", "x"));
  ASSERT_TRUE(dwg);
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  ASSERT_EQ(model.size(), 1u);
  // "2A" is read as hexadecimal, 42 in decimal, and kept; handles are made up for records that
  // come without one.
  EXPECT_EQ(model[0].header.enthandle, 0x2Au);
  EXPECT_EQ(model[0].header.enttype, AD_ENT_TEXT);
}

// A writer that puts header variables after the header's ENDSEC, with or
// without a second ENDSEC after them: they are still the header's, and the
// sections after them are read.
class DwgKitStrayHeader : public ::testing::TestWithParam<bool> {};

// With the parameter false, the stray variables run straight into the next 0 SECTION; with true, a
// second 0 ENDSEC stands between. Both forms must give the same header and the same entities.
TEST_P(DwgKitStrayHeader, VariablesAfterTheHeadersEndAreTheHeaders) {
  const std::string file = dxf({{"0", "SECTION"},
                                {"2", "HEADER"},
                                {"9", "$ACADVER"},
                                {"1", "AC1015"},
                                {"0", "ENDSEC"},
                                {"9", "$DIMASZ"},
                                {"40", "2.5"},
                                {"9", "$INSUNITS"},
                                {"70", "4"}}) +
                           (GetParam() ? dxf({{"0", "ENDSEC"}}) : std::string()) +
                           dxf({{"0", "SECTION"},
                                {"2", "ENTITIES"},
                                {"0", "POINT"},
                                {"8", "0"},
                                {"10", "1"},
                                {"20", "2"},
                                {"0", "ENDSEC"},
                                {"0", "EOF"}});
  pltest::Drawing dwg = pltest::loadText(file);
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  adHeader header;
  ASSERT_TRUE(adHeaderCopyOut(dwg.get(), &header));
  EXPECT_EQ(header.acadver, "AC1015");
  const adHeaderVariable* units = adHeaderFind(header, "$INSUNITS");
  ASSERT_NE(units, nullptr);
  // Exactly one group shows that the variable ends at the next group 0. If it ran on, the ENDSEC
  // or SECTION that follows would be counted as part of $INSUNITS.
  ASSERT_EQ(units->groups.size(), 1u);
  EXPECT_EQ(units->groups[0].integer, 4);
  // The point is in the list only if reading went on properly with the ENTITIES section after the
  // stray variables.
  EXPECT_EQ(pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1)).size(), 1u);
}

// Bool() runs the test twice, once with false and once with true.
INSTANTIATE_TEST_SUITE_P(SecondEndsec, DwgKitStrayHeader, ::testing::Bool());

// The bytes are a std::string because the binary files contain NUL bytes. The report needs to hold
// only the part that matters, since it is searched for and not compared as a whole.
struct Malformed {
  const char* name;
  std::string bytes;
  int error;
  const char* report;  // a part of adErrorText's report
};

// The length is given so that the closing NUL is kept: 18 characters of text, CR, LF, 1A and 00
// make 22 bytes. Offsets in the reports count from the start of the file and so include these 22.
const std::string kSentinel("AutoCAD Binary DXF\r\n\x1a\0", 22);

std::vector<Malformed> malformedFiles() {
  const std::string head = "0\nSECTION\n2\nENTITIES\n";
  return {
      {"empty", "", AD_ERR_EMPTY, "empty"},
      {"code line no number", "0\nSECTION\n2\nHEADER\nabc\n$X\n", AD_ERR_GROUP_CODE,
       "line 5: a group code expected, found \"abc\""},
      {"code out of range", head + "2000\nx\n", AD_ERR_GROUP_CODE, "line 5"},
      {"cut value", "0\nSECTION\n2\nHEADER\n9\n", AD_ERR_CUT,
       "line 5: the value of group 9 expected"},
      {"wrong type", head + "0\nLINE\n10\nabc\n", AD_ERR_VALUE,
       "line 8: a real expected for group 10"},
      {"integer not a number", head + "0\nLINE\n62\n1.5\n", AD_ERR_VALUE,
       "line 8: an integer expected"},
      {"missing ENDSEC", head + "0\nLINE\n8\n0\n", AD_ERR_NO_EOF, "ENDSEC expected, the file ends"},
      {"missing EOF", head + "0\nENDSEC\n", AD_ERR_NO_EOF, "0 EOF expected, the file ends"},
      {"section in section", head + "0\nSECTION\n", AD_ERR_STRUCTURE,
       "line 6: ENDSEC expected, found SECTION"},
      {"no section", "0\nLINE\n", AD_ERR_STRUCTURE, "SECTION or EOF expected, found LINE"},
      {"block without end", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nENDSEC\n", AD_ERR_STRUCTURE,
       "ENDBLK expected, found ENDSEC"},
      {"table without end", "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nENDSEC\n",
       AD_ERR_STRUCTURE, "ENDTAB expected"},
      {"dwg file", "AC1015\0\0\0garbage", AD_ERR_NOT_DXF, "DWG"},
      {"binary cut string", kSentinel + std::string("\0\0SECTION\0\x02\0HEAD", 16), AD_ERR_CUT,
       "byte offset 32: the value of group 2 expected"},
      {"binary cut real", kSentinel + std::string("\0\0SECTION\0\x0a\0\1\2", 14), AD_ERR_CUT,
       "byte offset 32"},
      {"binary garbage code", kSentinel + std::string("\0\0SECTION\0\xff\xff", 12),
       AD_ERR_GROUP_CODE, "byte offset 32"},
      {"binary missing EOF", kSentinel + std::string("\0\0SECTION\0\x02\0HEADER\0\0\0ENDSEC\0", 28),
       AD_ERR_NO_EOF, "EOF expected"},
  };
}

TEST(DwgKitMalformed, RefusedWithTheLineOrOffset) {
  // The checks in the loop are EXPECTs, so one file that is wrongly accepted doesn't hide the
  // results of those after it.
  for (const Malformed& m : malformedFiles()) {
    pltest::Drawing dwg = pltest::loadText(m.bytes);
    EXPECT_FALSE(dwg) << m.name;
    EXPECT_EQ(adLastError(), m.error) << m.name;
    // adErrorText is given the code but must return the report of this load, with its line or
    // offset, not just a general sentence for the code.
    EXPECT_NE(std::string(adErrorText(adLastError())).find(m.report), std::string::npos)
        << m.name << ": " << adErrorText(adLastError());
  }
}

// The polyline declares 2147483647 vertices, the greatest 32-bit signed integer, and holds one. At
// 16 bytes for an x and a y, room for the declared number would take about 34 GB, so a reader that
// reserved by the count would fail to load this small file.
TEST(DwgKitMalformed, HugeCountsAllocateNothing) {
  const std::string file =
      "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n2147483647\n10\n1\n20\n2\n"
      "0\nENDSEC\n0\nEOF\n";
  pltest::Drawing dwg = pltest::loadText(file);
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  ASSERT_EQ(model.size(), 1u);
  // The count is kept as the file states it, so code that uses it must not take it for the number
  // of vertices present.
  EXPECT_EQ(model[0].record.count[0], 2147483647);
  // LWPOLYLINE has no fixed type constant here. Its number is asked of the drawing and lies at or
  // above AD_FIRST_DRAWING_TYPE, apart from the built-in types.
  EXPECT_EQ(model[0].header.enttype, adTypeLwpolyline(dwg.get()));
  EXPECT_GE(model[0].header.enttype, AD_FIRST_DRAWING_TYPE);
}

TEST(DwgKitMalformed, AMissingFileIsAnOpenFailure) {
  EXPECT_EQ(adDrawingLoad("/nonexistent/folder/x.dxf"), nullptr);
  EXPECT_EQ(adLastError(), AD_ERR_OPEN);
}

TEST(DwgKitStart, NeedsNoInitialisationFile) {
  // Starting from 99 proves that adKitInit writes the status itself; with 0 here the check below
  // would pass even if it were left alone.
  short status = 99;
  EXPECT_TRUE(adKitInit("/nonexistent/adinit26.dat", &status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(adLastError(), AD_ERR_NONE);
}

TEST(DwgKitStart, WritingRefusesWhatItCannotDo) {
  // Release 3 is below 4, the code that ReleaseCodes expects for AC1009.
  EXPECT_EQ(adDrawingCreate(3), nullptr);
  EXPECT_EQ(adLastError(), AD_ERR_RELEASE);
  pltest::Drawing dwg = pltest::loadText(r12Drawing());
  ASSERT_TRUE(dwg);
  EXPECT_EQ(adDrawingSave(dwg.get(), "/tmp/never.dwg", AD_SAVE_DWG, 7, 6), 0);
  EXPECT_EQ(adLastError(), AD_ERR_DWG);
  adLayer layer;
  // The layer gets no name after adLayerInit, and a record without a name is refused as a bad
  // argument.
  adLayerInit(dwg.get(), &layer);
  EXPECT_FALSE(adLayerAppend(dwg.get(), &layer));
  EXPECT_EQ(adLastError(), AD_ERR_BAD_ARGUMENT);
}

TEST(DwgKitStart, ReleaseCodes) {
  // AC1016 and AC1017 share code 7 with AC1015, so several version texts can lead to one release.
  // A text that is no version gives -1, which callers must tell apart from a code.
  const std::pair<const char*, int> cases[] = {{"AC1009", 4},  {"AC1015", 7}, {"AC1016", 7},
                                               {"AC1017", 7},  {"AC1018", 8}, {"AC1027", 11},
                                               {"AC1032", 12}, {"XYZ", -1}};
  for (const auto& [text, code] : cases) EXPECT_EQ(adReleaseCode(text), code) << text;
}

// The list keeps a position. A seek by handle returns that entity and moves the position to it, so
// the next call gives the one after: seek to the POINT, then INSERT, then the end.
TEST(DwgKitEntities, SeekGivesTheEntityAndTheNextFollows) {
  pltest::Drawing dwg = pltest::loadText(r12Drawing());
  ASSERT_TRUE(dwg);
  adBlkhdr model;
  ASSERT_TRUE(adSeekBlockheader(dwg.get(), adIsSpaceBlock(dwg.get(), 1), &model));
  adEntList* list = adBlkhdrEntList(dwg.get(), &model);
  ASSERT_TRUE(list);
  const auto all = pltest::entitiesOf(dwg.get(), model.handle);
  ASSERT_EQ(all.size(), 2u);
  adenhd header;
  adEntityRecord record;
  ASSERT_TRUE(adEntSeekHandle(list, all[0].header.enthandle, &header, &record));
  EXPECT_EQ(header.enttype, AD_ENT_POINT);
  ASSERT_TRUE(adEntListNext(list, &header, &record));
  EXPECT_EQ(header.enttype, AD_ENT_INSERT);
  // False here means the end of the list, as model space holds two entities.
  EXPECT_FALSE(adEntListNext(list, &header, &record));
}

// A bulge is the tangent of a quarter of the arc's angle, positive for counter-clockwise: 1 gives
// 4 * atan(1) = pi, a half circle.
TEST(DwgKitUtilities, ArcsOfBulges) {
  adPoint centre;
  double radius = 0, startang = 0, endang = 0;
  // A half circle counter-clockwise from (0,0) to (2,0) runs below the chord.
  ASSERT_TRUE(adArcFromBulge({0, 0, 0}, {2, 0, 0}, 1.0, &centre, &radius, &startang, &endang));
  EXPECT_NEAR(centre.x, 1.0, 1e-12);
  EXPECT_NEAR(centre.y, 0.0, 1e-12);
  EXPECT_NEAR(radius, 1.0, 1e-12);
  // Seen from the centre (1,0), the start (0,0) lies at pi, which is the same direction as -pi.
  // Either sign is accepted, hence the fabs.
  EXPECT_NEAR(std::fabs(startang), M_PI, 1e-12);
  EXPECT_NEAR(endang, 0.0, 1e-12);
  // A quarter circle (bulge tan(pi/8)) of radius 1 round the origin.
  ASSERT_TRUE(adArcFromBulge({1, 0, 0}, {0, 1, 0}, std::tan(M_PI / 8), &centre, &radius, &startang,
                             &endang));
  // Worked through: the chord is 1.41421 and the bulge 0.41421, so the radius is chord * (1 + b *
  // b) / (4 * b) = 1.65685 / 1.65685 = 1.
  EXPECT_NEAR(centre.x, 0.0, 1e-12);
  EXPECT_NEAR(centre.y, 0.0, 1e-12);
  EXPECT_NEAR(radius, 1.0, 1e-12);
  EXPECT_NEAR(endang, M_PI / 2, 1e-12);
  // Clockwise: the centre on the other side.
  ASSERT_TRUE(adArcFromBulge({0, 1, 0}, {1, 0, 0}, -std::tan(M_PI / 8), &centre, &radius, nullptr,
                             nullptr));
  // This is the quarter circle from before, walked the other way, so the centre is the origin
  // again. With a positive bulge it would be (1,1). The two null pointers show that a caller may
  // leave out the angles.
  EXPECT_NEAR(centre.x, 0.0, 1e-12);
  EXPECT_NEAR(centre.y, 0.0, 1e-12);
  // A bulge of 0 is a straight segment, which has no centre or finite radius, so the result is
  // false and callers must draw a line.
  EXPECT_FALSE(adArcFromBulge({0, 0, 0}, {2, 0, 0}, 0.0, &centre, &radius, nullptr, nullptr));
  // Equal end points leave no chord to build an arc on, whatever the bulge.
  EXPECT_FALSE(adArcFromBulge({1, 1, 0}, {1, 1, 0}, 0.5, &centre, &radius, nullptr, nullptr));
}

TEST(DwgKitUtilities, DatesPackAsJulianDays) {
  // The arguments run day, month, year, hour, minute, second. The fraction counts from midnight,
  // so noon is .5; the astronomical Julian date, which starts its days at noon, is 2451545.0 at
  // this moment, half a day less.
  EXPECT_DOUBLE_EQ(adDateTimePack(1, 1, 2000, 12, 0, 0), 2451545.5);
  EXPECT_DOUBLE_EQ(adDateTimePack(17, 11, 1858, 0, 0, 0), 2400001.0);
}

// Each header variable becomes the matching group of a DIMSTYLE record: $DIMSCALE goes to 40,
// $DIMBLK to 5 as a name, and $DIMTXSTY to 340, where the style's name is exchanged for its
// handle.
TEST(DwgKitUtilities, TheHeadersDimensionStyle) {
  const std::string file =
      "0\nSECTION\n2\nHEADER\n9\n$DIMSCALE\n40\n2.5\n9\n$DIMBLK\n1\nARROW\n"
      "9\n$DIMTXSTY\n7\nSTANDARD\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n"
      "0\nSTYLE\n5\n11\n2\nStandard\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
  pltest::Drawing dwg = pltest::loadText(file);
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  adDimstyle style;
  ASSERT_TRUE(adDimstyleFromHeader(dwg.get(), &style));
  std::map<int, adGroup> fields;
  for (const adGroup& g : style.groups) fields[g.code] = g;
  // The size is checked before the lookups because operator[] on a map would quietly add an empty
  // group for a missing code.
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_DOUBLE_EQ(fields[40].real, 2.5);
  EXPECT_EQ(fields[5].text, "ARROW");
  // The header says "STANDARD" and the table "Standard", so the style is found without regard to
  // case. Its handle is kept as hexadecimal text.
  EXPECT_EQ(fields[340].text, "11");
}

}  // namespace

namespace {

// The extended data of a table record, read from the record that Next or
// SeekHandle gives; a record without any opens no blob.
TEST(DwgKitTables, ARecordsExtendedDataIsRead) {
  const std::string text = dxf(
      {{"0", "SECTION"},  {"2", "TABLES"}, {"0", "TABLE"},  {"2", "STYLE"},     {"0", "STYLE"},
       {"5", "11"},       {"2", "PLAIN"},  {"70", "0"},     {"3", "txt"},       {"0", "STYLE"},
       {"5", "12"},       {"2", "FACED"},  {"70", "0"},     {"3", "arial.ttf"}, {"1001", "ACAD"},
       {"1000", "Arial"}, {"1071", "34"},  {"0", "ENDTAB"}, {"0", "ENDSEC"},    {"0", "EOF"}});
  pltest::Drawing dwg = pltest::loadText(text);
  ASSERT_TRUE(dwg);
  // The rewind comes first so that Next starts at the first style; the two calls then give PLAIN
  // and FACED in file order.
  adTstyleRewind(dwg.get());
  adTstyle plain, faced;
  ASSERT_TRUE(adTstyleNext(dwg.get(), &plain));
  ASSERT_TRUE(adTstyleNext(dwg.get(), &faced));
  EXPECT_FALSE(plain.xdata);
  // 0 stands for no blob, so there is nothing to read or free for this record.
  EXPECT_EQ(adBlobOpenReadTable(dwg.get(), &plain), 0);
  // The first pass uses the record as Next filled it, the second the same record fetched again by
  // its handle. Both ways must carry the extended data.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) { ASSERT_TRUE(adTstyleSeekHandle(dwg.get(), faced.handle, &faced)); }
    ASSERT_TRUE(faced.xdata);
    const adBlob blob = adBlobOpenReadTable(dwg.get(), &faced);
    ASSERT_NE(blob, 0);
    std::vector<std::pair<int, std::string>> items;
    adGroup g;
    // Group 1071 holds an integer, so its number is turned into text to fit one list with the
    // string items.
    while (adBlobGetXdataItem(blob, &g))
      items.emplace_back(g.code, g.code == 1071 ? std::to_string(g.integer) : g.text);
    adBlobFree(blob);
    const std::vector<std::pair<int, std::string>> expected = {
        {1001, "ACAD"}, {1000, "Arial"}, {1071, "34"}};
    EXPECT_EQ(items, expected) << "pass " << pass;
  }
}

}  // namespace
