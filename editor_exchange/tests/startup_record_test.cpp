// The start-up file: written as the main program writes it and read back,
// with groups left out, cut short at every byte, and counts beyond the file.
#include "editor_exchange/startup_record.h"

#include <gtest/gtest.h>

#include "editor_exchange/tests/file_text.h"

namespace {

using yve::StartupSettings;
using yve::test::fileWith;
using yve::test::written;

// The settings the main program writes before it starts the editor.
StartupSettings mainProgramSettings() {
  StartupSettings s;
  s.output_path = "/home/d/work/yveout.yeo";
  // The # and $ in this path are the record's own delimiters, so the field-by-field test can show
  // each of them written with an & before it.
  s.backup_path = "/home/d/work/yve#backup$.yeb";
  s.segment_limit = 128;
  // The order counts: the names are written as eight plain fields without labels, so only its
  // position tells which message a name belongs to.
  s.message_names = {"Yorvane Editor Pickup Symbols", "Yorvane Editor Send Text",
                     "Yorvane Editor Read Output",    "Yorvane Editor Exit",
                     "Yorvane Editor Get Text",       "Yorvane Editor Define Box",
                     "Yorvane Editor Change Group",   "Yorvane Editor Group Information"};
  s.box_group = s.flags_group = s.font_group = true;
  s.box_width = 100;
  s.box_height = 50;
  s.word_wrap = s.show_box = 1;
  // Only size, pen and width factor are set here; the Arial and the ----- in the expected text
  // come from the defaults of the font block.
  s.font.size = 12;
  s.font.pen = 2;
  s.font.width_factor = 1.0;
  s.background = yve::colour_of(0, 0, 255);
  s.palette = {yve::colour_of(255, 180, 0), yve::colour_of(255, 0, 0), yve::colour_of(1, 2, 3)};
  return s;
}

// The reader fills s in place, so whatever the file doesn't supply keeps the value s came in with,
// by default that of a fresh StartupSettings. The file handle stays open until the read is over,
// since the reader works on the raw pointer.
StartupSettings readBack(const std::string& text, StartupSettings s = StartupSettings{}) {
  auto f = fileWith(text);
  yve::FieldReader in(f.get());
  yve::read_startup_record(in, s);
  return s;
}

// Uses EXPECT rather than ASSERT throughout, so one run reports every field that differs.
void expectSame(const StartupSettings& a, const StartupSettings& b) {
  EXPECT_EQ(a.output_path, b.output_path);
  EXPECT_EQ(a.backup_path, b.backup_path);
  EXPECT_EQ(a.segment_limit, b.segment_limit);
  EXPECT_EQ(a.message_names, b.message_names);
  EXPECT_EQ(a.box_group, b.box_group);
  EXPECT_DOUBLE_EQ(a.box_width, b.box_width);
  EXPECT_DOUBLE_EQ(a.box_height, b.box_height);
  EXPECT_EQ(a.flags_group, b.flags_group);
  EXPECT_EQ(a.word_wrap, b.word_wrap);
  EXPECT_EQ(a.show_box, b.show_box);
  EXPECT_EQ(a.font_group, b.font_group);
  EXPECT_EQ(a.font, b.font);
  EXPECT_EQ(a.background, b.background);
  EXPECT_EQ(a.palette, b.palette);
}

TEST(StartupRecord, TheMainProgramsFileIsWrittenFieldByField) {
  const std::string text =
      written([](std::FILE* f) { yve::write_startup_record(f, mainProgramSettings()); });
  // Numbers have fixed forms: 100 becomes 100.00, pen 2 becomes 02, colour part 1 becomes 001. The
  // extra # before the background is balanced by the extra $ after the last palette entry, so the
  // two stand around background and palette together.
  EXPECT_EQ(text,
            "#/home/d/work/yveout.yeo$\n"
            "#/home/d/work/yve&#backup&$.yeb$\n"
            "#128$\n"
            "#Yorvane Editor Pickup Symbols$\n#Yorvane Editor Send Text$\n"
            "#Yorvane Editor Read Output$\n#Yorvane Editor Exit$\n"
            "#Yorvane Editor Get Text$\n#Yorvane Editor Define Box$\n"
            "#Yorvane Editor Change Group$\n#Yorvane Editor Group Information$\n"
            "##100.00$#50.00$$\n"
            "##WB$$\n"
            "##Arial$                          #12$#-----$#02$#1.00$$\n"
            "###000$#000$#255$$\n"
            "#3$\n##255$#180$#000$$\n##255$#000$#000$$\n##001$#002$#003$$$");
}

TEST(StartupRecord, WhatIsWrittenReadsBackWithAndWithoutItsGroups) {
  StartupSettings full = mainProgramSettings();
  StartupSettings bare = mainProgramSettings();
  bare.box_group = bare.flags_group = bare.font_group = false;
  StartupSettings empty = mainProgramSettings();
  empty.palette.clear();
  for (const StartupSettings& s : {full, bare, empty}) {
    const std::string text = written([&](std::FILE* f) { yve::write_startup_record(f, s); });
    SCOPED_TRACE(text);
    StartupSettings expected = s;
    // The values of a left-out group never reach the file: bare holds a box of 100 by 50, yet 200
    // by 100, the default, comes back.
    if (!s.box_group) expected.box_width = 200, expected.box_height = 100;
    if (!s.flags_group) expected.word_wrap = expected.show_box = 1;
    if (!s.font_group) expected.font = yve::FontBlock{};
    expectSame(readBack(text), expected);
  }
}

TEST(StartupRecord, AnEmptyBoxGroupKeepsTheDefaultBox) {
  // By position: o and b are the paths, 9 the segment limit, 1 to 8 the message names, then three
  // empty groups, a black background and a palette count of 0.
  StartupSettings s = readBack("#o$#b$#9$#1$#2$#3$#4$#5$#6$#7$#8$\n#$\n#$\n#$\n###0$#0$#0$$\n#0$$");
  EXPECT_FALSE(s.box_group);
  EXPECT_DOUBLE_EQ(s.box_width, 200.0);
  EXPECT_DOUBLE_EQ(s.box_height, 100.0);
  EXPECT_EQ(s.segment_limit, 9);
  EXPECT_EQ(s.message_names[7], "8");
  EXPECT_TRUE(s.palette.empty());
}

// A file cut at any byte is read as far as it goes: the texts it no longer
// holds come out empty, numbers keep their values, the palette holds only
// the entries that are there.
TEST(StartupRecord, AFileCutShortAtAnyByteIsReadAsFarAsItGoes) {
  const std::string text =
      written([](std::FILE* f) { yve::write_startup_record(f, mainProgramSettings()); });
  // Starts with the empty file and ends one byte short of the whole text; a failure prints n, the
  // cut that caused it.
  for (std::size_t n = 0; n < text.size(); ++n) {
    const StartupSettings s = readBack(text.substr(0, n));
    ASSERT_LE(s.palette.size(), 3u) << n;
    ASSERT_EQ(s.message_names.size(), 8u) << n;
  }
  // Five bytes hold just "#/hom", so the cut lies inside the output path and the backup path is
  // never reached.
  EXPECT_EQ(readBack(text.substr(0, 5)).backup_path, "");
  // The x is no number, so the limit keeps its default of 255.
  EXPECT_EQ(readBack("#a$#b$#x$").segment_limit, 255);
}

TEST(StartupRecord, APaletteCountBeyondTheFileGivesTheEntriesTheFileHolds) {
  // The count is the largest 32-bit int, so the end of the file, not the count, must end the
  // palette.
  const StartupSettings s = readBack(
      "#o$#b$#9$#1$#2$#3$#4$#5$#6$#7$#8$\n#$\n#$\n#$\n###0$#0$#0$$\n"
      "#2147483647$\n##1$#2$#3$$\n##4$#5$#6$$$");
  // The outer parentheses keep the macro from splitting its arguments at the commas within the
  // braces.
  EXPECT_EQ(s.palette,
            (std::vector<yve::Colour>{yve::colour_of(1, 2, 3), yve::colour_of(4, 5, 6)}));
}

}  // namespace
