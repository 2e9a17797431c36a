// The exchange record: written and read back in every version, one record
// compared byte for byte, wrong magic, and files cut short.
#include "editor_exchange/exchange_record.h"

#include <gtest/gtest.h>

#include "editor_exchange/tests/file_text.h"

namespace {

using yve::ExchangeLine;
using yve::ExchangeRecord;
using yve::test::fileWith;
using yve::test::written;

ExchangeRecord sampleRecord(int version) {
  ExchangeRecord r;
  r.valid = true;
  r.version = version;
  r.box_width = 120;
  r.box_height = 40;
  r.scale = 2;
  r.font_scale = 1.5;
  r.word_wrap = 1;
  r.spacing = {1, 0.5, 2, 0, 1, 3, 3, 4, 0};
  r.border = 2;
  r.border_distance = 1.25;
  r.border_pen = 5;
  r.border_thickness = 3;
  r.has_placement = true;
  r.placement_known = r.group_known = r.layer_known = 1;
  r.x = 10.5;
  r.y = -3;
  r.z = 0.25;
  r.group = 42;
  r.layer = 7;
  yve::set_face(r.default_font, "Arial");
  r.default_font.size = 12;
  r.default_font.width_factor = 1;
  r.pad_width = 8;
  ExchangeLine first;
  first.text = "Cost #1 & $2";
  first.x = 3;
  first.y = 4.5;
  first.format = r.default_font;
  first.default_format = 1;
  first.states.states = {1, 0, 0, 0, 0, 2, 0, 0, 0};
  first.items = {{1, "note"}, {2, std::string(80, 'n')}};
  ExchangeLine second;
  second.text = "end";
  second.x = 3;
  second.y = 9;
  second.line_number = 2;
  second.last_in_paragraph = 1;
  second.format = r.default_font;
  second.format.bold = 1;
  second.format.position = 1;
  second.has_end_format = true;
  second.end_format = r.default_font;
  second.end_format.italic = 1;
  second.end_states.states = {0, 0, 1, 0, 0, 0, 0, 0, 0};
  r.lines = {first, second};
  return r;
}

ExchangeRecord readBack(const std::string& text) {
  auto f = fileWith(text);
  ExchangeRecord r;
  yve::read_editor_text(f.get(), r);
  return r;
}

TEST(ExchangeRecord, ARecordIsWrittenFieldByFieldLineByLine) {
  ExchangeRecord r = sampleRecord(4);
  r.lines.resize(1);
  r.lines[0].items.resize(1);
  const std::string text = written([&](std::FILE* f) { yve::write_editor_text(f, r); });
  const std::string font = "#Arial$" + std::string(26, ' ') + "#12$#-----$#03$#1.00$";
  EXPECT_EQ(text,
            "#YVE051444500$\n##3$$\n#4$\n#120.000000$#40.000000$\n#2.000000$#1.500000$"
            "\n#0.580000$\n#W-$\n#1.00$#0.50$#2.00$#0.00$#1.00$#3.00$#3.00$#4.00$#0.00$"
            "\n#2$#1.25$#5$#3$\n##IDL$#10.500000$#-3.000000$#0.250000$#42$#7$$\n#" +
                font + "$\n##Cost &#1 && &$2$#003.000000$#004.500000$##00$#-D$$#" + font +
                "$##S----D---$#0000$#0000$$#$###01$#note$$$$");
}

TEST(ExchangeRecord, EveryVersionReadsBackTheFieldsItHas) {
  for (int version = 1; version <= 4; ++version) {
    SCOPED_TRACE(version);
    ExchangeRecord r = sampleRecord(version);
    const std::string text = written([&](std::FILE* f) { yve::write_editor_text(f, r); });
    ExchangeRecord expected = r;
    expected.pad_width = ExchangeRecord{}.pad_width;  // not in the file
    if (version < 4) {
      expected.border = expected.border_pen = expected.border_thickness = 0;
      expected.border_distance = 0;
    }
    if (version < 3) expected.layer_known = expected.layer = 0;
    if (version < 2)
      for (ExchangeLine& l : expected.lines) l.items.clear();
    ExchangeRecord back = readBack(text);
    EXPECT_EQ(back, expected);
    // Texts beyond the limits come back cut to them.
    EXPECT_EQ(back.lines[0].text, "Cost #1 & $2");
  }
}

TEST(ExchangeRecord, AnEmptyPlacementGroupAndNoLinesReadBackAsSuch) {
  ExchangeRecord r = sampleRecord(4);
  r.has_placement = false;
  r.placement_known = r.group_known = r.layer_known = 0;
  r.x = r.y = r.z = 0;
  r.group = r.layer = 0;
  r.lines.clear();
  ExchangeRecord expected = r;
  expected.pad_width = ExchangeRecord{}.pad_width;
  EXPECT_EQ(readBack(written([&](std::FILE* f) { yve::write_editor_text(f, r); })), expected);
}

TEST(ExchangeRecord, AWrongMagicIsNotARecordAndAnInvalidRecordIsNotWritten) {
  for (const char* text : {"", "#YVE051444501$\n##3$$", "YVE051444500", "#YVE05144450$"}) {
    SCOPED_TRACE(text);
    const ExchangeRecord r = readBack(text);
    EXPECT_FALSE(r.valid);
    EXPECT_TRUE(r.lines.empty());
  }
  ExchangeRecord r = sampleRecord(4);
  r.valid = false;
  EXPECT_EQ(written([&](std::FILE* f) { yve::write_editor_text(f, r); }), "");
}

TEST(ExchangeRecord, LongTextsComeBackCutToTheirLimits) {
  ExchangeRecord r = sampleRecord(4);
  r.lines.resize(1);
  r.lines[0].text = std::string(300, 't');
  r.lines[0].items = {{1, std::string(90, 'i')}};
  const ExchangeRecord back =
      readBack(written([&](std::FILE* f) { yve::write_editor_text(f, r); }));
  ASSERT_EQ(back.lines.size(), 1u);
  EXPECT_EQ(back.lines[0].text, std::string(279, 't'));
  ASSERT_EQ(back.lines[0].items.size(), 1u);
  EXPECT_EQ(back.lines[0].items[0].text, std::string(80, 'i'));
}

// A record cut at any byte is read as far as it goes, never more lines than
// it holds.
TEST(ExchangeRecord, ARecordCutShortAtAnyByteIsReadAsFarAsItGoes) {
  const std::string text =
      written([&](std::FILE* f) { yve::write_editor_text(f, sampleRecord(4)); });
  for (std::size_t n = 0; n < text.size(); ++n) {
    const ExchangeRecord r = readBack(text.substr(0, n));
    ASSERT_LE(r.lines.size(), 2u) << n;
  }
  EXPECT_EQ(readBack(text).lines.size(), 2u);
}

}  // namespace
