/*
 * Runs the DXF text scan over small files written into the test's folder. Some tests ask for the
 * release number of a path; the others put a file on unit 0 and step through it by pairs, by lines
 * or by the header search. The stepping calls share unit 0 and one text buffer, so rdwg_dxf_text
 * tells only what the latest read left there.
 */
#include "exchange/dxf_text_scan.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/import_open.h"
#include "exchange/import_units.h"
#include "exchange/tests/import_fixture.h"

namespace {

using yv::test::ImportTest;

std::string lf(const std::string& text) { return text; }
std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

const std::string kHeader15 =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSBASE\n10\n0.0\n20\n0.0\n30\n0.0\n"
    "0\nENDSEC\n0\nEOF\n";

// A binary DXF file's opening: the sentinel, then groups with two-byte codes.
std::string binaryDxf(const std::string& release) {
  // The length is given because the sentinel's visible part is 18 characters plus CR, LF and 0x1a,
  // 21 in all; the closing zero byte is added separately, making 22.
  std::string b("AutoCAD Binary DXF\r\n\x1a", 21);
  b += '\0';
  // The code goes low byte first, so 9 becomes the bytes 09 00, and the text ends with a zero byte
  // instead of a line end.
  const auto group = [&](int code, const std::string& text) {
    b += static_cast<char>(code & 0xff);
    b += static_cast<char>(code >> 8);
    b += text;
    b += '\0';
  };
  group(0, "SECTION");
  group(2, "HEADER");
  group(9, "$ACADVER");
  group(1, release);
  group(0, "ENDSEC");
  group(0, "EOF");
  return b;
}

struct Release_Case {
  const char* what;
  std::string bytes;
  // The reader's own number: AC1009 is 4, AC1015 is 7, and AC1018 to AC1032 run from 8 to 12. A
  // file that names no release also gives 4.
  int release;
};

class DxfRelease : public ImportTest {};

TEST_F(DxfRelease, TableOfFiles) {
  const Release_Case cases[] = {
      {"plain header", lf(kHeader15), 7},
      {"CR LF line ends", crlf(kHeader15), 7},
      {"comment before $ACADVER",
       "999\nwritten by "
       "hand\n0\nSECTION\n2\nHEADER\n999\nnote\n9\n$ACADVER\n1\nAC1018\n0\nENDSEC\n",
       8},
      {"lower case, leading blanks",
       "  0\nsection\n  2\n  header\n  9\n  $acadver\n  1\n   ac1021\n", 9},
      {"ENTITIES before HEADER",
       "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n"
       "AC1024\n0\nENDSEC\n0\nEOF\n",
       10},
      {"no $ACADVER: read as AC1009",
       "0\nSECTION\n2\nHEADER\n9\n$INSBASE\n10\n0.0\n20\n0.0\n0\nENDSEC\n0\nEOF\n", 4},
      {"no HEADER section", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n", 4},
      {"AC1032", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1032\n0\nENDSEC\n", 12},
      {"empty file", "", 4},
      {"value cut off after its code", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1", 4},
      {"binary DXF", binaryDxf("AC1027"), 11},
      {"binary DXF of R12", binaryDxf("AC1009"), 4},
  };
  for (const Release_Case& c : cases) {
    const std::string path = writeFile("case.dxf", c.bytes);
    EXPECT_EQ(rdwg_dxf_release(path), c.release) << c.what;
  }
}

TEST_F(DxfRelease, DwgFileGivesMinusOne) {
  const std::string path = writeFile("plan.dxf", "AC1015\0\0\0garbage");
  // The content decides, not the .dxf ending: a DWG file opens with the release name itself, where
  // a DXF file has a group code.
  EXPECT_EQ(rdwg_dxf_release(path), -1);
  EXPECT_EQ(rdwg_dwg_release(path), 7);
}

TEST_F(DxfRelease, DwgReleaseFromFirstSixBytes) {
  EXPECT_EQ(rdwg_dwg_release(writeFile("a.dwg", "AC1018rest")), 8);
  // A file shorter than six bytes keeps the rest of "AC1009"; none at all too.
  EXPECT_EQ(rdwg_dwg_release(writeFile("b.dwg", "AC")), 4);
  EXPECT_EQ(rdwg_dwg_release((folder_ / "missing.dwg").string()), 4);
}

// Hostile input: no line ends, only bad code lines, binary garbage and
// a line far longer than the buffer all end with an answer.
TEST_F(DxfRelease, HostileInputEndsWithAnAnswer) {
  std::string noNumbers;
  for (int i = 0; i < 500; ++i) noNumbers += "not a code\n";
  std::string garbage;
  // 7919 is odd, so the products run through all 256 byte values before repeating, zero bytes and
  // line ends included, and the garbage is the same in every run.
  for (int i = 0; i < 20000; ++i) garbage += static_cast<char>((i * 7919) % 256);
  // The value line is 5006 characters long, yet its first six still give release 7.
  const std::string longLine =
      "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015" + std::string(5000, 'X') + "\n0\nEOF\n";
  const Release_Case cases[] = {
      {"bad code lines", noNumbers, 4},
      {"binary garbage", garbage, 4},
      {"a long line", longLine, 7},
      {"no line end", std::string(3000, '9'), 4},
  };
  for (const Release_Case& c : cases) {
    EXPECT_EQ(rdwg_dxf_release(writeFile("bad.dxf", c.bytes)), c.release) << c.what;
  }
}

TEST_F(DxfRelease, StreamOfUnitZeroIsKept) {
  std::FILE* mine = std::fopen(writeFile("mine.txt", "x").c_str(), "r");
  ASSERT_NE(mine, nullptr);
  // The release test needs a stream of its own while unit 0 is taken, and must hand the caller's
  // stream back afterwards.
  rdwg_unit_attach(0, mine);
  EXPECT_EQ(rdwg_dxf_release(writeFile("case.dxf", kHeader15)), 7);
  EXPECT_EQ(rdwg_unit_stream(0), mine);
  rdwg_unit_close(0);
}

class DxfScan : public ImportTest {
 protected:
  void open(const std::string& bytes) {
    // Unit 0 is where the scan calls read from, so a file has to be attached here before the first
    // of them.
    rdwg_unit_attach(0, std::fopen(writeFile("scan.dxf", bytes).c_str(), "rb"));
  }
  void TearDown() override {
    rdwg_unit_close(0);
    ImportTest::TearDown();
  }
};

TEST_F(DxfScan, PairsSkipCommentsAndBadLines) {
  // The 999 group is dropped with its value, but "bad" is dropped as a single line; skipping two
  // would take 20 for a value and lose the pair.
  open("999\ncomment\n  10\n1.5\nbad\n20\n  raw Value\n");
  EXPECT_EQ(rdwg_dxf_pair(1), 10);
  EXPECT_STREQ(rdwg_dxf_text(), "1.5");
  // With 0 the value keeps its leading blanks and its case; the end of the file then gives -1.
  EXPECT_EQ(rdwg_dxf_pair(0), 20);
  EXPECT_STREQ(rdwg_dxf_text(), "  raw Value");
  EXPECT_EQ(rdwg_dxf_pair(1), -1);
}

TEST_F(DxfScan, LinesAreCutAt1024) {
  open(std::string(1030, 'a') + "\nnext\n");
  // This call returns the text in upper case, the raw one leaves it alone. Of the 1030 characters
  // 1024 fit, and the other 6 come as the next line rather than being lost.
  EXPECT_EQ(rdwg_dxf_line(), 1024);
  EXPECT_EQ(std::string(rdwg_dxf_text()), std::string(1024, 'A'));
  EXPECT_EQ(rdwg_dxf_line_raw(), 6);  // the rest of the long line
  EXPECT_EQ(rdwg_dxf_line_raw(), 4);
  EXPECT_EQ(rdwg_dxf_line_raw(), -1);
}

TEST_F(DxfScan, FindHeader) {
  open(kHeader15);
  EXPECT_EQ(rdwg_dxf_find_header(), 1);
  EXPECT_FALSE(rdwg_dxf_scan_running());
  open("0\nSECTION\n2\nTABLES\n0\nENDSEC\n0\nEOF\n0\nSECTION\n2\nHEADER\n");
  EXPECT_EQ(rdwg_dxf_find_header(), 0);  // EOF ends the scan
  // A single line that is no group code leaves nothing to pair, which is told apart from a proper
  // EOF group: -1 instead of 0. The unit is empty afterwards.
  open("AC1015");
  EXPECT_EQ(rdwg_dxf_find_header(), -1);
  EXPECT_EQ(rdwg_unit_stream(0), nullptr);
}

}  // namespace
