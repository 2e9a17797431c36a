// The RTEXT reader on hand-made drawings (ezdxf writes no RTEXT): one
// single-line text placed top left at its insertion point, its rotation
// turned into degrees, its formatting codes read only when its flag says.
#include <gtest/gtest.h>

#include <string>

#include "exchange/import_text_state.h"
#include "exchange/mtext_layout.h"
#include "exchange/tests/mtext_reader_fixture.h"

namespace yv::test {
namespace {

constexpr double kTolerance = 1e-9;

// A drawing whose classes define the RTEXT kind.
std::string rtextDrawing(const std::string& entities) {
  std::string text = drawing(entities);
  const std::string classes = groups({{0, "SECTION"},
                                      {2, "CLASSES"},
                                      {0, "CLASS"},
                                      {1, "RTEXT"},
                                      {2, "RText"},
                                      {3, "RText|AutoCAD Express Tool"},
                                      {90, "0"},
                                      {280, "0"},
                                      {281, "1"},
                                      {0, "ENDSEC"}});
  const std::string headerEnd = "ENDSEC\n";
  text.insert(text.find(headerEnd) + headerEnd.size(), classes);
  return text;
}

std::string rtext(const std::string& contents, const std::string& rotation,
                  const std::string& flags) {
  return groups({{0, "RTEXT"},
                 {8, "0"},
                 {10, "4"},
                 {20, "5"},
                 {30, "0"},
                 {40, "2.5"},
                 {50, rotation},
                 {70, flags},
                 {1, contents}});
}

class RtextReader : public MtextReaderTest {};

TEST_F(RtextReader, PlacedTopLeftAtItsPoint) {
  struct Case {
    const char* name;
    std::string contents, rotation;
    double degrees;
  };
  const Case cases[] = {
      {"plain", "Sheet 1", "0", 0},
      {"quarter turn", "Sheet 1", "1.5707963267948966", 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(rtextDrawing(rtext(c.contents, c.rotation, "0")));
    ASSERT_TRUE(seek("0", ITYPE_RTEXT));
    const Rdwg_Text_State_Record& t = Rdwg_Text_State;
    EXPECT_EQ(t.text, c.contents);
    EXPECT_DOUBLE_EQ(t.height, 2.5);
    EXPECT_NEAR(t.rotation, c.degrees, kTolerance);
    EXPECT_EQ(t.hjust, 0);
    EXPECT_EQ(t.vjust, 3);
    EXPECT_DOUBLE_EQ(t.insertion[0], 4);
    EXPECT_DOUBLE_EQ(t.insertion[1], 5);
    EXPECT_DOUBLE_EQ(t.alignment[0], 4);
    EXPECT_DOUBLE_EQ(t.alignment[1], 5);
  }
}

// Without the flag the contents pass as they are; with it the
// formatting codes of the text are read first.
TEST_F(RtextReader, FormattingOnlyWhenFlagged) {
  struct Case {
    const char* flags;
    bool formatted;
  };
  const Case cases[] = {{"0", false}, {"1", true}};
  const std::string contents = "{\\Lab}";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    open(rtextDrawing(rtext(contents, "0", c.flags)));
    ASSERT_TRUE(seek("0", ITYPE_RTEXT));
    EXPECT_EQ(Rdwg_Layout.paragraphs.size(), c.formatted ? 1u : 0u);
    if (!c.formatted) { EXPECT_EQ(Rdwg_Text_State.text, contents); }
  }
}

TEST_F(RtextReader, BlankTextsAsTheSettingSays) {
  struct Case {
    int ignoreBlank;
    bool read;
  };
  const Case cases[] = {{1, false}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ignoreBlank);
    Dxf_Import_Settings.ignoreBlankText = c.ignoreBlank;
    open(rtextDrawing(rtext(" ", "0", "0")));
    EXPECT_EQ(seek("0", ITYPE_RTEXT), c.read);
  }
}

}  // namespace
}  // namespace yv::test
