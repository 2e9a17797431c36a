// The start file handed to the editor: written byte for byte with the
// program's values, read back by the editor's own reader, and nothing at all
// when it cannot be written.
#include "symbols/editor_start_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "graphics/drawing_palette.h"
#include "graphics/pen_state.h"
#include "symbols/tests/scratch_folder.h"

namespace {

using yv::test::fileText;

// The display palette the record takes its colours from: background (1, 2,
// 3), pen n (from 1) the colour (n, 255 - n, 7n mod 256), and pen 5 the
// current pen.
class EditorStartFile : public ::testing::Test {
 protected:
  void SetUp() override {
    savedPalette_ = drawingPalette;
    savedPen_ = Pen_State.chosenPen;
    drawingPalette = Drawing_Palette{};
    drawingPalette.entries.resize(4 + 64);
    drawingPalette.entries[0] = {1, 2, 3};
    for (int n = 1; n <= 64; ++n)
      drawingPalette.entries[static_cast<std::size_t>(n + 3)] = {
          static_cast<unsigned char>(n), static_cast<unsigned char>(255 - n),
          static_cast<unsigned char>(7 * n % 256)};
    Pen_State.chosenPen = 5;
  }
  void TearDown() override {
    drawingPalette = savedPalette_;
    Pen_State.chosenPen = savedPen_;
  }
  static yve::StartupSettings readBack(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    yve::StartupSettings s;
    if (f == nullptr) return s;
    yve::FieldReader in(f);
    yve::read_startup_record(in, s);
    std::fclose(f);
    return s;
  }

  yv::test::Scratch_Folder folder_{"yvstart"};

 private:
  Drawing_Palette savedPalette_;
  int savedPen_ = 0;
};

TEST_F(EditorStartFile, WritesTheProgramsValuesByteForByte) {
  Editor_Start_Record record;
  Fill_Start_Record(&record, "/work/a#1$&/yveout.yve", "/work/yvebak.yve");
  const std::string path = folder_.path("yvein.yei");
  Write_Start_File(&record, path.c_str());
  EXPECT_EQ(fileText(path), fileText(std::string(YV_TEST_DATA) + "/editor_start_file.yei"));
}

TEST_F(EditorStartFile, TheEditorsReaderGetsEveryValueBack) {
  Editor_Start_Record record;
  Fill_Start_Record(&record, "/work/a#1$&/yveout.yve", "/work/yvebak.yve");
  const std::string path = folder_.path("yvein.yei");
  Write_Start_File(&record, path.c_str());
  const yve::StartupSettings s = readBack(path);
  EXPECT_EQ(s.output_path, "/work/a#1$&/yveout.yve") << "escaped and read back unchanged";
  EXPECT_EQ(s.backup_path, "/work/yvebak.yve");
  EXPECT_EQ(s.segment_limit, 128);
  ASSERT_EQ(s.message_names.size(), 8u);
  EXPECT_EQ(s.message_names.front(), "Yorvane Editor Pickup Symbols");
  EXPECT_EQ(s.message_names.back(), "Yorvane Editor Group Information");
  EXPECT_TRUE(s.box_group && s.flags_group && s.font_group);
  EXPECT_DOUBLE_EQ(s.box_width, 100.0);
  EXPECT_DOUBLE_EQ(s.box_height, 50.0);
  EXPECT_EQ(s.word_wrap, 1);
  EXPECT_EQ(s.show_box, 1);
  EXPECT_EQ(s.font, record.font);
  EXPECT_EQ(s.background, yve::colour_of(1, 2, 3));
  ASSERT_EQ(s.palette.size(), 64u);
  EXPECT_EQ(s.palette[0], yve::colour_of(1, 254, 7));
  EXPECT_EQ(s.palette[63], yve::colour_of(64, 191, 192));
}

// Paths and message names with the field characters in every place.
TEST_F(EditorStartFile, FieldCharactersInTextsComeBackUnchanged) {
  const char* texts[] = {"#", "$", "&", "&&$#", "a$b#c&d", "#$&at the end&"};
  for (const char* text : texts) {
    Editor_Start_Record record;
    Fill_Start_Record(&record, text, std::string(text) + "2");
    record.message_names[3] = text;
    const std::string path = folder_.path("names.yei");
    Write_Start_File(&record, path.c_str());
    const yve::StartupSettings s = readBack(path);
    EXPECT_EQ(s.output_path, text);
    EXPECT_EQ(s.backup_path, std::string(text) + "2");
    EXPECT_EQ(s.message_names[3], text);
    EXPECT_EQ(s.message_names[4], "Yorvane Editor Get Text") << text;
  }
}

TEST_F(EditorStartFile, AFaceOfThirtyOneCharactersGetsNoFiller) {
  Editor_Start_Record record;
  Fill_Start_Record(&record, "x", "y");
  const std::string face(31, 'F');
  yve::set_face(record.font, face);
  const std::string path = folder_.path("face.yei");
  Write_Start_File(&record, path.c_str());
  EXPECT_NE(fileText(path).find("##" + face + "$#12$"), std::string::npos);
  EXPECT_EQ(readBack(path).font.face, face);
}

TEST_F(EditorStartFile, AFileThatCannotBeOpenedIsNotWritten) {
  Editor_Start_Record record;
  Fill_Start_Record(&record, "x", "y");
  const std::string path = folder_.path("no such folder/yvein.yei");
  Write_Start_File(&record, path.c_str());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(EditorStartFile, PensBeyondThePaletteTakeTheFirstPensColour) {
  drawingPalette.entries.resize(4 + 10);
  Editor_Start_Record record;
  Fill_Start_Record(&record, "x", "y");
  ASSERT_EQ(record.palette.size(), 64u);
  EXPECT_EQ(record.palette[9], yve::colour_of(10, 245, 70));
  EXPECT_EQ(record.palette[10], record.palette[0]);
  EXPECT_EQ(record.palette[63], record.palette[0]);
}

}  // namespace
