#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/session_flags.h"
#include "attributes/tests/control_file_fixture.h"
#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/clear_drawing.h"
#include "database/file_name_forms.h"
#include "database/nga_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/tests/fresh_drawing.h"

namespace {

class ControlFile : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = File_Name_Folders;
    std::string pattern = (std::filesystem::temp_directory_path() / "yvngaXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    yv::test::useOneFolder(root_ + "/");
    yv::test::clearDialogScript();
    yv::test::clearDrawingState();
    yv::test::freshTextStore();
    NGA_Index.definitionCount = 0;
    Attribute_Definition_State = Attribute_Definition_State_Record{};
  }
  void TearDown() override {
    File_Name_Folders = saved_;
    std::filesystem::remove_all(root_);
  }
  void write(const std::string& file, const std::string& text) {
    std::ofstream(root_ + "/" + file) << text;
  }
  static std::string nameOf(int n) {
    NGA_Attribute_Name(1, n);
    return yv::usedText(Attribute_Definition_State.name.view());
  }
  static std::string fieldOf(int n) {
    NGA_Attribute_Name(1, n);
    return Attribute_Definition_State.field.str();
  }
  File_Name_Folders_Record saved_;
  std::string root_;
};

// A name line and a field line per definition; a blank name gets no number.
constexpr const char* kPlant =
    "PUMP NUMBER\n"
    "Pump id            1\n"
    "\n"
    "ignored field\n"
    "A NAME THAT IS LONGER THAN THIRTY-TWO CHARACTERS\n"
    "Fmaterial          0\n"
    "VALVE\n"
    "short\n";

TEST_F(ControlFile, DefinitionsAreReadInFileOrderAndBlankNamesGetNoNumber) {
  write("PLANT.YVA", kPlant);
  Session_Flags.controlFile.set("PLANT.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(NGA_Index.definitionCount, 3);
  EXPECT_EQ(yv::usedText(Session_Flags.controlFile.view()), "PLANT.YVA");
  EXPECT_EQ(Attribute_Definition_State.nameWidth, 32);
  EXPECT_EQ(nameOf(1), "PUMP NUMBER");
  EXPECT_EQ(fieldOf(1), "Pump id            1");
  EXPECT_EQ(nameOf(2), "A NAME THAT IS LONGER THAN THIRT");
  EXPECT_EQ(fieldOf(2), "Fmaterial          0");             // the switch stays off
  EXPECT_EQ(fieldOf(3), yv::fixedField("short", 19) + "1");  // anything but '0' is on
  // No definition: NGA and the number up to 999, blank above; 999 is the group name.
  EXPECT_EQ(nameOf(5), "NGA5");
  EXPECT_EQ(nameOf(1000), "");
  EXPECT_EQ(nameOf(999), "Obj_Name");
}

TEST_F(ControlFile, ShortNamesGiveAColumnOfEightAndStoreModeRewritesInPlace) {
  write("NGACONT.YVA", "ID\nx\nNO\ny\n");
  Session_Flags.controlFile.set("UNDEF");
  int status = -1;
  Read_NGACONT(1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(yv::usedText(Session_Flags.controlFile.view()), "NGACONT.YVA");
  EXPECT_EQ(Attribute_Definition_State.nameWidth, 8);
  NGA_Attribute_Name(1, 2);
  Attribute_Definition_State.name.set("NUMBER");
  NGA_Attribute_Name(2, 2);
  EXPECT_EQ(nameOf(2), "NUMBER");
  EXPECT_EQ(nameOf(1), "ID");
  // Beyond the count nothing is stored.
  Attribute_Definition_State.name.set("EXTRA");
  NGA_Attribute_Name(2, 3);
  EXPECT_EQ(nameOf(3), "NGA3");
}

TEST_F(ControlFile, AMissingFileFallsBackToTheDefaultOnceThenFails) {
  write("NGACONT.YVA", "DEFAULT NAME\nf\n");
  Session_Flags.controlFile.set("MISSING.YVA");
  int status = -1;
  Read_NGACONT(1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Attribute_Definition_State.namedFileMissing, 1);
  EXPECT_EQ(yv::usedText(Session_Flags.controlFile.view()), "NGACONT.YVA");
  EXPECT_EQ(nameOf(1), "DEFAULT NAME");

  std::filesystem::remove(root_ + "/NGACONT.YVA");
  NGA_Index.definitionCount = 0;
  Session_Flags.controlFile.set("MISSING.YVA");
  Read_NGACONT(1, status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(NGA_Index.definitionCount, 0);
}

}  // namespace
