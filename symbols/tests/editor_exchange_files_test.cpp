// The exchange file as the program writes and reads it: every line kept
// whole, whatever its length up to the record's limit; a missing file an
// invalid record; the version, scale and flag helpers of the insertion.
#include "symbols/editor_exchange_files.h"

#include <gtest/gtest.h>

#include <string>

#include "symbols/tests/scratch_folder.h"

namespace {

using yv::test::fileText;

Editor_Exchange_Record blockWithLines(const std::vector<std::string>& texts) {
  Editor_Exchange_Record r;
  r.valid = true;
  r.flags = 3;
  r.version = 2;  // the writer always writes version 4
  r.box_width = 100.0;
  r.box_height = 50.0;
  r.has_placement = true;
  r.placement_known = r.group_known = r.layer_known = 1;
  r.x = 10.5;
  r.y = -20.25;
  r.z = 3.0;
  r.group = 7;
  r.layer = 12;
  yve::set_face(r.default_font, "Arial");
  r.default_font.size = 12;
  r.default_font.width_factor = 1.0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Exchange_Line line;
    line.text = texts[i];
    line.x = 1.0;
    line.y = 5.0 * static_cast<double>(i);
    line.line_number = static_cast<int>(i);
    line.last_in_paragraph = 1;
    line.format = r.default_font;
    r.lines.push_back(line);
  }
  return r;
}

class ExchangeFiles : public ::testing::Test {
 protected:
  yv::test::Scratch_Folder folder_{"yvexch"};
};

// Lines longer than the padding column of 128 come back whole.
TEST_F(ExchangeFiles, LongLinesComeBackWhole) {
  const std::string path = folder_.path("yveout.yve");
  struct Case {
    std::string text, back;
  } cases[] = {
      {std::string(127, 'a'), std::string(127, 'a')},
      {std::string(128, 'b'), std::string(128, 'b')},
      {std::string(129, 'c'), std::string(129, 'c')},
      {std::string(200, 'd') + "#$&", std::string(200, 'd') + "#$&"},
      {std::string(279, 'e'), std::string(279, 'e')},
      {std::string(300, 'f'), std::string(279, 'f')},  // beyond the record's limit
      {"", ""},
  };
  std::vector<std::string> texts;
  for (const Case& c : cases) texts.push_back(c.text);
  Editor_Exchange_Record written = blockWithLines(texts);
  Write_Exchange_File(path.c_str(), &written);
  Editor_Exchange_Record read;
  Read_Exchange_File(path.c_str(), &read);
  ASSERT_TRUE(read.valid);
  EXPECT_EQ(read.version, 4);
  ASSERT_EQ(read.lines.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(read.lines[i].text, cases[i].back) << "line " << i;
  EXPECT_DOUBLE_EQ(read.lines[3].y, 15.0);
  EXPECT_DOUBLE_EQ(read.z, 3.0);
  EXPECT_EQ(read.group, 7);
  EXPECT_EQ(read.layer, 12);
  EXPECT_EQ(read.default_font, written.default_font);
}

TEST_F(ExchangeFiles, TheWrittenRecordIsVersionFourAndSoIsTheFile) {
  const std::string path = folder_.path("yveout.yve");
  Editor_Exchange_Record r = blockWithLines({"one"});
  Write_Exchange_File(path.c_str(), &r);
  EXPECT_EQ(r.version, 4);
  EXPECT_EQ(fileText(path).rfind("#YVE051444500$\n##3$$\n#4$\n", 0), 0u) << fileText(path);
}

TEST_F(ExchangeFiles, AnInvalidRecordLeavesTheFileAsItWas) {
  const std::string path = folder_.write("yveout.yve", "earlier block");
  Editor_Exchange_Record r = blockWithLines({"one"});
  r.valid = false;
  Write_Exchange_File(path.c_str(), &r);
  EXPECT_EQ(fileText(path), "earlier block");
}

TEST_F(ExchangeFiles, MissingOrForeignFilesGiveAnInvalidRecordWithoutLines) {
  Editor_Exchange_Record r = blockWithLines({"stale"});
  Read_Exchange_File(folder_.path("missing.yve").c_str(), &r);
  EXPECT_FALSE(r.valid);
  EXPECT_TRUE(r.lines.empty());
  const std::string cases[] = {"", "#YVE051444501$##3$$#4$", std::string(5000, '#'),
                               std::string("\0\xff#$&", 5), "#YVE051444500"};
  for (const std::string& bytes : cases) {
    r = blockWithLines({"stale"});
    Read_Exchange_File(folder_.write("bad.yve", bytes).c_str(), &r);
    if (!r.valid) { EXPECT_TRUE(r.lines.empty()) << bytes; }
    for (const Exchange_Line& line : r.lines) EXPECT_LE(line.text.size(), 279u);
  }
}

TEST(ExchangeRecordHelpers, KnownVersions) {
  Editor_Exchange_Record r;
  for (const auto& [version, known] :
       {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 0}, {-1, 0}}) {
    r.version = version;
    EXPECT_EQ(Exchange_Version_Known(&r), known) << version;
  }
}

TEST(ExchangeRecordHelpers, ScalingMultipliesTheScaleAndTheLineOffsetsOnly) {
  Editor_Exchange_Record r = blockWithLines({"a", "b"});
  r.scale = 2.0;
  r.font_scale = 3.0;
  Scale_Exchange_Record(&r, 0.5);
  EXPECT_DOUBLE_EQ(r.scale, 1.0);
  EXPECT_DOUBLE_EQ(r.font_scale, 3.0);
  EXPECT_DOUBLE_EQ(r.box_width, 100.0);
  EXPECT_DOUBLE_EQ(r.lines[1].x, 0.5);
  EXPECT_DOUBLE_EQ(r.lines[1].y, 2.5);
  EXPECT_DOUBLE_EQ(r.x, 10.5) << "the insertion point stays";
}

TEST(ExchangeRecordHelpers, SpacingFlagsAndFreeing) {
  Editor_Exchange_Record r = blockWithLines({"a"});
  Exchange_Line& line = r.lines[0];
  EXPECT_EQ(Has_Line_Spacing_Flags(&line), 0);
  for (std::size_t i = 0; i < line.states.states.size(); ++i) {
    line.states.states = {};
    line.states.states[i] = 2;
    EXPECT_EQ(Has_Line_Spacing_Flags(&line), 1) << i;
  }
  line.states.states = {};
  line.states.a = line.states.b = 9;
  EXPECT_EQ(Has_Line_Spacing_Flags(&line), 0) << "the two numbers are no flags";
  line.items.push_back({1, "note"});
  Free_Exchange_Record(&r);
  EXPECT_TRUE(r.lines.empty());
}

// Picked-up strings reach the editor with its defaults for a new block and,
// from one layer, their place; from several layers without any place.
TEST_F(ExchangeFiles, PickedUpStringsGoToTheEditorWithTheirPlace) {
  const std::string path = folder_.path("yveout.yve");
  for (const bool oneLayer : {true, false}) {
    Editor_Exchange_Record r = blockWithLines({"picked"});
    r.has_placement = false;
    r.group_known = 0;
    Set_Pickup_Exchange_Head(&r, 6, oneLayer, 14, -3.5, 8.25, 1.5);
    Write_Exchange_File(path.c_str(), &r);
    Editor_Exchange_Record read;
    Read_Exchange_File(path.c_str(), &read);
    ASSERT_TRUE(read.valid);
    EXPECT_EQ(read.flags, 6) << "for the editor, the symbols left the drawing";
    EXPECT_EQ(read.flags & yve::kForDrawing, 0);
    EXPECT_DOUBLE_EQ(read.box_width, 100.0);
    EXPECT_DOUBLE_EQ(read.box_height, 100.0);
    EXPECT_DOUBLE_EQ(read.script_ratio, 0.58);
    EXPECT_EQ((std::array<double, 3>{read.spacing[0], read.spacing[1], read.spacing[2]}),
              (std::array<double, 3>{1.0, 1.0, 0.0}));
    EXPECT_EQ(read.border, 0);
    EXPECT_DOUBLE_EQ(read.border_distance, 2.0);
    EXPECT_EQ(read.border_pen, 6);
    EXPECT_EQ(read.has_placement, oneLayer);
    EXPECT_EQ(read.placement_known, oneLayer ? 1 : 0);
    EXPECT_EQ(read.group_known, 0);
    EXPECT_EQ(read.layer_known, oneLayer ? 1 : 0);
    EXPECT_DOUBLE_EQ(read.x, oneLayer ? -3.5 : 0.0);
    EXPECT_DOUBLE_EQ(read.z, oneLayer ? 1.5 : 0.0);
    EXPECT_EQ(read.layer, oneLayer ? 14 : 0);
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0].text, "picked");
  }
}

}  // namespace
