// The codes of texts as ezdxf writes them into a DXF file
// (data/write_text_codes_fixture.py): raw signs, "\U+" escapes and MTEXT
// contents split over groups 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"
#include "exchange/tests/text_codes_fixture.h"

namespace {

using yv::test::bytes;

// Both lists keep the order of the entity list, because the tests match them to their expected
// values by index.
struct File_Texts {
  std::vector<std::string> texts, mtexts;
};

// The TEXT strings and the MTEXT contents (groups 3 in order, then 1) of
// the fixture's model space.
File_Texts readFixture() {
  File_Texts f;
  const std::string path = (std::filesystem::path(YV_TEST_DATA) / "text_codes_ac1015.dxf").string();
  adDrawing* dwg = adDrawingLoad(path.c_str());
  // A drawing that fails to load gives empty lists. The tests assert the sizes before they index,
  // so this shows as a failed count and not as a read past the end.
  if (dwg == nullptr) return f;
  adBlkhdr block;
  if (adSeekBlockheader(dwg, adIsSpaceBlock(dwg, 1), &block)) {
    adEntList* list = adBlkhdrEntList(dwg, &block);
    adenhd header;
    adEntityRecord record;
    if (list != nullptr && adEntListRewind(list)) {
      while (adEntListNext(list, &header, &record)) {
        if (header.dxfname == "TEXT") f.texts.push_back(record.text[1]);
        if (header.dxfname != "MTEXT") continue;
        std::string content;
        for (const adGroup& g : record.groups)
          if (g.code == 3) content += g.text;
        f.mtexts.push_back(content + record.text[1]);
      }
    }
  }
  adCloseFile(dwg);
  return f;
}

// The paragraphs of a content after the formatting pass, each built.
std::vector<Rdwg_Paragraph> paragraphsOf(std::string content) {
  rdwg_mtext_format_pass(content, 0, 1);
  Rdwg_Layout.paragraphs.clear();
  // Content without "\P" makes one paragraph, and a "\P" at the very end leaves an empty last one.
  // For "a\Pb" the code is found at 1, the next start is 3, and the paragraphs are "a" and "b".
  for (std::size_t start = 0;;) {
    const std::size_t end = content.find("\\P", start);
    Rdwg_Paragraph p;
    p.text = content.substr(start, end == std::string::npos ? std::string::npos : end - start);
    Rdwg_Layout.paragraphs.push_back(p);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  // Building starts only when the whole list stands in Rdwg_Layout, since the call takes an index
  // into it. It goes from first to last because a height set in one paragraph carries over to the
  // next.
  for (std::size_t i = 0; i < Rdwg_Layout.paragraphs.size(); ++i)
    rdwg_build_paragraph(static_cast<int>(i));
  return Rdwg_Layout.paragraphs;
}

class TextCodesFile : public yv::test::TextCodesTest {
 protected:
  void SetUp() override {
    TextCodesTest::SetUp();
    // The base SetUp has just emptied Rdwg_Layout, so these values must come after it. STANDARD
    // becomes font 0, and faces named in a content are added behind it.
    Rdwg_Layout.height = 1.0;
    Rdwg_Layout.fonts.push_back(Rdwg_Layout_Font{0, 0, -1, "STANDARD", "txt", ""});
  }
};

const std::string kEsc(1, static_cast<char>(27));
const std::string kKeep(1, yv::text_codes::kKeepBlank);
const std::string kNoBreak(1, yv::text_codes::kNoBreakBlank);

TEST_F(TextCodesFile, TextStringsBecomeSymbolStrings) {
  const File_Texts f = readFixture();
  const std::vector<std::string> want = {"90%%d %%p0.5 %%c20", "A? %", "abc", "%%p W"};
  ASSERT_EQ(f.texts.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    // The conversion works on a copy, so the failure message can show the text as it was read.
    std::string in = f.texts[i], out;
    rdwg_text_codes(in, out, "STANDARD", static_cast<int>(in.size()));
    EXPECT_EQ(out, want[i]) << f.texts[i];
  }
}

TEST_F(TextCodesFile, MtextContentsBecomeParagraphs) {
  const File_Texts f = readFixture();
  // The sixth content has no entry in the list below; ContentOverSeveralGroupsJoinsWhole checks
  // it.
  ASSERT_EQ(f.mtexts.size(), 6u);
  const std::vector<std::vector<std::string>> want = {
      {"%%U ab%%U" + kKeep + "c"},
      {"Bold", "big"},
      {"1" + kEsc + "\\S0:1/2; " + kEsc + "\\S1:3^4;"},
      {"a" + kNoBreak + "b c"},
      {"%%d %%c " + bytes({182})},
  };
  for (std::size_t i = 0; i < want.size(); ++i) {
    const auto paragraphs = paragraphsOf(f.mtexts[i]);
    ASSERT_EQ(paragraphs.size(), want[i].size()) << f.mtexts[i];
    for (std::size_t k = 0; k < paragraphs.size(); ++k)
      EXPECT_EQ(paragraphs[k].text, want[i][k]) << f.mtexts[i];
  }
  // The face reaches the font table; the height runs on into the next paragraph.
  Rdwg_Layout.fonts.resize(1);
  // Called for what it leaves in Rdwg_Layout. It clears the paragraphs but not the fonts, so the
  // faces collected by the loop above had to be dropped first for the count of 2 to hold.
  paragraphsOf(f.mtexts[1]);
  ASSERT_EQ(Rdwg_Layout.fonts.size(), 2u);
  EXPECT_EQ(Rdwg_Layout.fonts.back().face, "Arial|b1|i0");
  EXPECT_EQ(Rdwg_Layout.paragraphs[1].heights.front().height, 2.0);
  EXPECT_EQ(Rdwg_Layout.paragraphs[1].fonts.front().font, 1);
}

TEST_F(TextCodesFile, ContentOverSeveralGroupsJoinsWhole) {
  const File_Texts f = readFixture();
  ASSERT_EQ(f.mtexts.size(), 6u);
  // DXF splits MTEXT contents into pieces of 250 characters, so more than 500 need at least three
  // groups.
  EXPECT_GT(f.mtexts[5].size(), 500u);
  const auto paragraphs = paragraphsOf(f.mtexts[5]);
  ASSERT_EQ(paragraphs.size(), 1u);
  std::string want;
  for (int i = 0; i < 40; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", i);
    // Each round adds three digits, the escape character and eight characters of fraction, 12 in
    // all, so the 40 rounds give 480.
    want += number + kEsc + "\\S0:1/2;";
  }
  EXPECT_EQ(paragraphs[0].text, want);
  EXPECT_EQ(paragraphs[0].heights.front().height, 1.5);
  // The return to height 1.0 is recorded at the text's length, 480, one past the last character.
  EXPECT_EQ(paragraphs[0].heights.back().position, static_cast<int>(want.size()));
  EXPECT_EQ(paragraphs[0].heights.back().height, 1.0);
  EXPECT_EQ(Rdwg_Format_State.depth, 0);
}

}  // namespace
