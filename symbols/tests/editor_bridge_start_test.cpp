// The bridge's start and end as the program's start-up and close-down call
// them: the mappings of the TTF.INI the program found are read, and freed
// again at the end.
#include <gtest/gtest.h>

#include <string>

#include "output/font_matching.h"
#include "symbols/editor_exchange.h"
#include "symbols/tests/scratch_folder.h"
#include "symbols/truetype_mappings.h"

namespace {

class EditorBridgeStart : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = yv::trueTypeMapFile(); }
  void TearDown() override {
    Set_TrueType_Map_File(previous_);
    Free_TrueType_Mappings();
  }
  yv::test::Scratch_Folder folder_{"yvbridge"};

 private:
  std::string previous_;
};

TEST_F(EditorBridgeStart, StartUpReadsTheFoundMappingsAndCloseDownFreesThem) {
  Set_TrueType_Map_File(folder_.write("TTF.INI", "[TrueTypeMappings]\nHELVET=Arial\n"));
  Init_Editor_Bridge();
  ASSERT_EQ(TrueType_Mappings().size(), 1u);
  EXPECT_EQ(Symbol_File_To_Face("HELVET"), "Arial");
  Close_Editor_Bridge();
  EXPECT_TRUE(TrueType_Mappings().empty());
}

TEST_F(EditorBridgeStart, NoMappingFileFoundGivesNoMappings) {
  Set_TrueType_Map_File(std::string(256, ' '));
  Init_Editor_Bridge();
  EXPECT_TRUE(TrueType_Mappings().empty());
  Close_Editor_Bridge();
}

TEST_F(EditorBridgeStart, TheShippedFileMapsTheStandardFonts) {
  Set_TrueType_Map_File(std::string(YV_INSTALL_DIR) + "/INIFILES/TTF.INI");
  Init_Editor_Bridge();
  EXPECT_EQ(Symbol_File_To_Face("HELVET"), "Arial");
  EXPECT_EQ(Symbol_File_To_Face("MONOTXT"), "Courier New");
  Close_Editor_Bridge();
}

}  // namespace
