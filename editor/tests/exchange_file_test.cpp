// The document written to the output file as an exchange record and read
// back: paragraphs and their gaps, wrapped lines, pieces of the segment
// limit, formats through the palette, the placement, versions, flags, and
// files that cannot be written or hold damaged numbers.
#include "editor/exchange_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "editor/layout.h"
#include "editor/tests/record_files.h"
#include "editor/tests/window_fixture.h"

namespace yve {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder and resets the placement, which is program-wide state that a read
// or an earlier test may have filled.
class ExchangeFileTest : public testing_support::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    char pattern[] = "/tmp/yve-exchange-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    exchange_placement() = ExchangePlacement{};
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
    EditorTest::TearDown();
  }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  // The document's paragraphs replaced, recording off.
  static void set_paragraphs(const std::vector<std::string>& paragraphs) {
    // The new document zeroes the change count and empties the undo history. The paragraphs are
    // then assigned directly, past the edit functions, so the layout has to be rebuilt by hand
    // before a write uses it.
    new_document();
    doc().paragraphs = paragraphs;
    layout_all();
  }
  static ExchangeRecord record_of(const std::string& file) { return test::record_in(file); }
  static void write_record(const std::string& file, const ExchangeRecord& r) {
    test::write_record(file, r);
  }
  std::string folder_;
};

TEST_F(ExchangeFileTest, ParagraphsWithGapsAndEscapedMarksReadBackAsTheyWere) {
  set_paragraphs({"First #1", "", "Cost $5 & more", "", ""});
  ASSERT_TRUE(write_output_file(path("out.yeo"), 128, kInsertMode));
  const ExchangeRecord r = record_of(path("out.yeo"));
  // Empty paragraphs write no line. The one between the two texts survives as the gap in the line
  // numbers, 0 to 2; the two at the end have no later line to show a gap.
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].line_number, 0);
  EXPECT_EQ(r.lines[1].line_number, 2);
  EXPECT_EQ(r.flags, 3);
  EXPECT_EQ(r.version, 4);
  set_paragraphs({"something else"});
  read_output_file(path("out.yeo"));
  // Empty paragraphs at the very end give no lines and do not come back.
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{"First #1", "", "Cost $5 & more"}));
  EXPECT_EQ(g_change_count, 0);
}

TEST_F(ExchangeFileTest, AnEmptyDocumentWritesNoLinesAndReadsBackOneEmptyParagraph) {
  set_paragraphs({""});
  ASSERT_TRUE(write_output_file(path("empty.yeo"), 128, kInsertMode));
  EXPECT_TRUE(record_of(path("empty.yeo")).lines.empty());
  // Other text goes in first, so the single empty paragraph afterwards must come from the read.
  set_paragraphs({"x", "y"});
  read_output_file(path("empty.yeo"));
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{""}));
}

TEST_F(ExchangeFileTest, ALimitOfFourCutsTenCharactersIntoThreePiecesLeftToRight) {
  set_paragraphs({"abcdefghij"});
  // Ten characters at a limit of 4 give pieces of 4, 4 and 2. They lie on one line, so x grows
  // from piece to piece.
  ASSERT_TRUE(write_output_file(path("cut.yeo"), 4, kInsertMode));
  const ExchangeRecord r = record_of(path("cut.yeo"));
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0].text, "abcd");
  EXPECT_EQ(r.lines[1].text, "efgh");
  EXPECT_EQ(r.lines[2].text, "ij");
  EXPECT_LT(r.lines[0].x, r.lines[1].x);
  EXPECT_LT(r.lines[1].x, r.lines[2].x);
  // Only the last piece is marked as ending the paragraph. That mark lets the read join the three
  // into one paragraph, with nothing added between them.
  EXPECT_EQ(r.lines[0].last_in_paragraph + r.lines[1].last_in_paragraph, 0);
  EXPECT_EQ(r.lines[2].last_in_paragraph, 1);
  read_output_file(path("cut.yeo"));
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{"abcdefghij"}));
}

TEST_F(ExchangeFileTest, AParagraphWrappedOverThreeLinesReadsBackAsOne) {
  set_paragraphs({"one two three four five six seven eight nine ten eleven twelve"});
  doc().word_wrap = true;
  set_box_size(30, 100);
  // The test needs a paragraph that really wraps; on a single line the checks below would say
  // little.
  ASSERT_GE(doc().layout[0].lines.size(), 3u);
  ASSERT_TRUE(write_output_file(path("wrap.yeo"), 128, kInsertMode));
  const ExchangeRecord r = record_of(path("wrap.yeo"));
  ASSERT_EQ(r.lines.size(), doc().layout[0].lines.size());
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    // Wrapped lines count up in the line number just as paragraphs do, so the number alone does
    // not tell where a paragraph ends. The mark on the last line does.
    EXPECT_EQ(r.lines[i].line_number, static_cast<int>(i));
    EXPECT_EQ(r.lines[i].last_in_paragraph, i + 1 == r.lines.size() ? 1 : 0);
    if (i > 0) { EXPECT_GT(r.lines[i].y, r.lines[i - 1].y); }
  }
  // Copied before the read, which replaces the document's paragraphs.
  const std::string text = doc().paragraphs[0];
  read_output_file(path("wrap.yeo"));
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{text}));
}

TEST_F(ExchangeFileTest, FormatsGoThroughThePaletteAndTheWidthFactor) {
  // A colour travels as an index into the palette. The colour 0x123456 gets pen 0 and so returns
  // as the first palette colour, not as itself. The width scale has to return as the same whole
  // number, 7 as well as 100.
  struct Case {
    Colour colour;
    int pen;
    int width_scale;
  } cases[] = {
      {main_state().palette[5], 5, 95}, {0x123456, 0, 100}, {main_state().palette[0], 0, 7}};
  for (const Case& c : cases) {
    Format f = doc().default_format;
    f.colour = c.colour;
    f.width_scale = c.width_scale;
    const FontBlock b = font_block_of(f);
    EXPECT_EQ(b.pen, c.pen);
    const Format back = format_of(b);
    EXPECT_EQ(back.colour, main_state().palette[c.pen]);
    EXPECT_EQ(back.width_scale, c.width_scale);
  }
  // A block with numbers out of range still gives a usable format: pen 999 falls back to the first
  // palette colour, position 7 to normal, and the size is held to 1000 at most.
  FontBlock odd;
  odd.pen = 999;
  odd.size = 2000000000;
  odd.position = 7;
  const Format f = format_of(odd);
  EXPECT_EQ(f.colour, main_state().palette[0]);
  EXPECT_EQ(f.position, NORMAL);
  EXPECT_LE(f.size, 1000);
}

TEST_F(ExchangeFileTest, AReplaceCarriesThePlacementAndAReadTakesIt) {
  set_paragraphs({"placed"});
  exchange_placement() = {true, true, false, 1.5, 2.5, 3.5, 17, 0};
  ASSERT_TRUE(write_output_file(path("insert.yeo"), 128, kInsertMode));
  // An insert leaves the placement out of the record even though one is known; a replace writes
  // it.
  EXPECT_FALSE(record_of(path("insert.yeo")).has_placement);
  ASSERT_TRUE(write_output_file(path("replace.yeo"), 128, kReplaceMode));
  const ExchangeRecord r = record_of(path("replace.yeo"));
  EXPECT_TRUE(r.has_placement);
  EXPECT_EQ(r.group, 17);
  EXPECT_DOUBLE_EQ(r.y, 2.5);
  EXPECT_EQ(r.layer_known, 0);
  // Cleared so that the values checked after the read can come from the file alone.
  exchange_placement() = ExchangePlacement{};
  read_output_file(path("replace.yeo"));
  EXPECT_TRUE(exchange_placement().group_known);
  EXPECT_EQ(exchange_placement().group, 17);
  EXPECT_DOUBLE_EQ(exchange_placement().z, 3.5);
  EXPECT_FALSE(exchange_placement().layer_known);
}

TEST_F(ExchangeFileTest, RecordsThatAreNotForTheEditorOrTooNewLeaveTheDocument) {
  set_paragraphs({"text"});
  ASSERT_TRUE(write_output_file(path("good.yeo"), 128, kInsertMode));
  // Each case starts from a good record, so the flags and the version alone decide what happens.
  ExchangeRecord base = record_of(path("good.yeo"));
  struct Case {
    int flags, version;
    bool message;
  } cases[] = {{1, 4, false}, {3, 5, true}, {3, 0, true}};
  // Flags 1 lack the editor bit that 3 carries, and such a record is passed over in silence.
  // Versions 5 and 0 are refused with the message.
  for (const Case& c : cases) {
    ExchangeRecord r = base;
    r.flags = c.flags;
    r.version = c.version;
    write_record(path("case.yeo"), r);
    set_paragraphs({"kept"});
    // The list of shown boxes grows over the cases, so each case compares with the count before
    // its own read.
    const std::size_t before = pl::test::shownMessageBoxes().size();
    read_output_file(path("case.yeo"));
    EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{"kept"}));
    const auto boxes = pl::test::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), before + (c.message ? 1 : 0));
    if (c.message) {
      EXPECT_EQ(boxes.back().text, "Newer version of editor text can not be read.");
      EXPECT_EQ(boxes.back().caption, "Error");
    }
  }
  read_output_file(path("missing.yeo"));
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{"kept"}));
}

TEST_F(ExchangeFileTest, PickedUpSymbolsCountAsAChangeAndGetABoxThatHoldsThem) {
  set_paragraphs({"a long line of picked up symbol strings that is wide"});
  doc().word_wrap = false;
  ASSERT_TRUE(write_output_file(path("pick.yeo"), 128, kInsertMode));
  ExchangeRecord r = record_of(path("pick.yeo"));
  r.flags = kForEditor | kSymbolsDeleted;
  // A box of 10 by 10 is too small for the long unwrapped line, so the read has to widen it.
  r.box_width = r.box_height = 10;
  write_record(path("pick.yeo"), r);
  read_output_file(path("pick.yeo"));
  // An ordinary read leaves the count at 0. Here the symbols flag makes it 1, so the picked-up
  // text counts as unsaved.
  EXPECT_EQ(g_change_count, 1);
  EXPECT_TRUE(text_state().symbols_deleted);
  EXPECT_GT(doc().box_w_mm, 10);
}

TEST_F(ExchangeFileTest, AnOutputFileThatCannotBeWrittenIsReportedAndCountsNothing) {
  set_paragraphs({"unsaved"});
  g_change_count = 3;
  const std::size_t before = pl::test::shownMessageBoxes().size();
  EXPECT_FALSE(write_output_file(path("no/such/folder/out.yeo"), 128, kInsertMode));
  // The count stays at 3, so the changes still count as unsaved after the failed write.
  EXPECT_EQ(g_change_count, 3);
  const auto boxes = pl::test::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), before + 1);
  EXPECT_EQ(boxes.back().caption, "Error");
  EXPECT_NE(boxes.back().text.find("no/such/folder/out.yeo"), std::string::npos);
}

// Numbers a damaged record gives are kept to what the document can lay out:
// a huge gap in the line numbers, a scale of zero, sizes beyond reason.
TEST_F(ExchangeFileTest, DamagedNumbersAreKeptInRange) {
  set_paragraphs({"seed"});
  ASSERT_TRUE(write_output_file(path("seed.yeo"), 128, kInsertMode));
  ExchangeRecord r = record_of(path("seed.yeo"));
  r.scale = 0;
  r.font_scale = -1;
  r.box_width = 1e300;
  r.spacing[0] = -1e300;
  // Taken literally, this gap would ask for two billion empty paragraphs; the check below allows
  // 10002 in all. The second line then steps backwards to -7, which must not give a negative gap.
  r.lines[0].line_number = 2000000000;
  r.lines[0].format.size = -5;
  ExchangeLine next = r.lines[0];
  next.line_number = -7;
  r.lines.push_back(next);
  write_record(path("damaged.yeo"), r);
  read_output_file(path("damaged.yeo"));
  EXPECT_LE(doc().paragraphs.size(), 10002u);
  // Scales of 0 and -1 are both replaced by 1, and the width of 1e300 ends as 0.
  EXPECT_DOUBLE_EQ(doc().scale, 1.0);
  EXPECT_DOUBLE_EQ(doc().font_scale, 1.0);
  EXPECT_EQ(doc().box_w_mm, 0);
}

// File > Open Backup File reads the backup file the start-up file names.
TEST_F(ExchangeFileTest, OpenBackupFileReadsTheBackupIntoTheEditor) {
  set_paragraphs({"saved at exit", "second"});
  ASSERT_TRUE(write_output_file(path("backup.yeb"), 128, kInsertMode));
  startup_settings().backup_path = path("backup.yeb");
  // Different text stands in the document before the command, so the two saved paragraphs can only
  // come from the backup file.
  set_paragraphs({"typed since"});
  g_change_count = 0;
  command(1004);
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{"saved at exit", "second"}));
}

}  // namespace
}  // namespace yve

namespace yve {
namespace {

// A record as the main program writes picked-up symbol strings (flags 6, a
// box of 100 by 100, scale 1, every state of every line set), read and shown.
TEST_F(ExchangeFileTest, APickedUpRecordOfTheMainProgramIsShownAsItsReference) {
  ExchangeRecord r;
  r.valid = true;
  r.flags = kForEditor | kSymbolsDeleted;
  r.box_width = r.box_height = 100;
  r.word_wrap = r.show_box = 1;
  r.spacing = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  set_face(r.default_font, "Arial");
  r.default_font.size = 12;
  r.default_font.width_factor = 1;
  const char* texts[] = {"PICKED UP", "symbol strings", "from the drawing"};
  for (int i = 0; i < 3; ++i) {
    ExchangeLine line;
    line.text = texts[i];
    // The lines lie at y 5, 10 and 15 and take pens 1, 2 and 3; the first is bold at size 16, the
    // others plain at 10. Each one ends its paragraph, hence the three paragraphs after the read.
    line.y = 5.0 * (i + 1);
    line.line_number = i;
    line.last_in_paragraph = 1;
    line.format = r.default_font;
    line.format.size = i == 0 ? 16 : 10;
    line.format.bold = i == 0;
    line.format.pen = i + 1;
    line.format.width_factor = 1;
    line.states.states.fill(1);
    r.lines.push_back(line);
  }
  write_record(path("pickup.yeo"), r);
  // The background is set here because the record built above does not name one and the picture is
  // compared with a reference.
  set_background(pl::rgb(255, 255, 255));
  read_output_file(path("pickup.yeo"));
  EXPECT_EQ(g_change_count, 1);
  EXPECT_EQ(doc().paragraphs.size(), 3u);
  redraw_text();
  // Waiting messages are handled before the pixels are taken, so the redraw asked for above can
  // reach the window.
  testing_support::pump();
  const pl::Surface shot = pl::test::windowPixels(text());
  // An empty string means that no difference was found.
  EXPECT_EQ(
      pl::test::differenceFromReference(shot, std::string(YV_TEST_DATA) + "/pickup_record.png"),
      "");
}

}  // namespace
}  // namespace yve
