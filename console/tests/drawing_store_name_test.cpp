// The current drawing store name and folder kept by the file prompts: what a
// named store gives the drawing folder, the keep-name flag, reference-symbol
// expansion, and the clearing of the name with its saved slots.
#include <gtest/gtest.h>

#include <string>

#include "console/drawing_store_name.h"
#include "console/file_prompts.h"
#include "console/tests/console_fixture.h"
#include "database/file_name_forms.h"
#include "database/store_open.h"
#include "links/current_drawing.h"
#include "links/drawing_name_slots.h"
#include "symbols/symbol_services.h"

namespace {

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// Sets fixed installation and work folders, because names are completed from them and compared
// with them. The state lives in globals, so it is reset both before and after each test.
class DrawingStoreName : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    File_Name_Folders.install = "C:\\YV\\";
    File_Name_Folders.work = "C:\\WORK\\";
    reset();
  }
  void TearDown() override {
    reset();
    File_Name_Folders.install.clear();
    File_Name_Folders.work.clear();
    Store_Names.last[2].assign(256, ' ');
    ConsoleTest::TearDown();
  }
  static void reset() {
    Reference_Symbol_State.level = 0;
    Set_File_Prompt_Option(0);
    yv::setCurrentDrawingFolder("");
    Drawing_Store_Name.storeName.clear();
    Drawing_Store_Name.storeCopy.clear();
    Keep_Drawing_Name(yv::slots::kEmptyAllSlots);
  }
  // The name comes back in a field of 224 characters together with its used length, and only that
  // part is returned.
  static std::string folder() {
    std::string f;
    int length = 0;
    Current_Drawing_Name(f, length);
    EXPECT_EQ(f.size(), 224u);
    return f.substr(0, static_cast<std::size_t>(length));
  }
  static std::string store() { return trimmed(Drawing_Store_Name.storeName.view()); }
};

TEST_F(DrawingStoreName, AGivenNameSetsTheStoreAndItsFolder) {
  struct Case {
    const char* name;
    const char* store;
    const char* folder;
    int parentLength;
  } cases[] = {
      {"C:\\JOBS\\A\\PLAN.DTA", "C:\\JOBS\\A\\PLAN.DTA", "C:\\JOBS\\A\\", 8},
      {"c:\\jobs\\plan.old", "c:\\jobs\\plan.DTA", "C:\\JOBS\\", 3},
      {"D:\\PLAN", "D:\\PLAN.DTA", "D:\\", 0},
      // A point in a folder name is not the extension.
      {"C:\\JOB.2024\\PLAN", "C:\\JOB.2024\\PLAN.DTA", "C:\\JOB.2024\\", 3},
      // A relative folder is taken in the installation folder, which counts
      // as no folder of its own, as does the work folder.
      {"PLANS\\HOUSE.DTA", "C:\\YV\\PLANS\\HOUSE.DTA", "C:\\YV\\PLANS\\", 6},
      {"*HOUSE", "C:\\YV\\HOUSE.DTA", "", 0},
      {"c:\\work\\HOUSE.DTA", "c:\\work\\HOUSE.DTA", "", 0},
      {"HOUSE.DTA", "HOUSE.DTA", "", 0},
  };
  // The cases show that the folder is put in capitals while the store name keeps its letters, and
  // that the extension becomes DTA even where another was given.
  for (const Case& c : cases) {
    // An old folder is set each time, so an expected blank proves that it was cleared and not just
    // never filled.
    yv::setCurrentDrawingFolder("X:\\OLD\\");
    Set_Data_File_Name(yv::fixedField(c.name, 256), yv::store_name::kGivenNameMode);
    EXPECT_EQ(store(), c.store) << c.name;
    EXPECT_EQ(trimmed(Drawing_Store_Name.storeCopy.view()), c.store) << c.name;
    EXPECT_EQ(folder(), c.folder) << c.name;
    EXPECT_EQ(trimmed(Drawing_Store_Name.folderCopy.view()), c.folder) << c.name;
    EXPECT_EQ(Drawing_Store_Name.parentLength, c.parentLength) << c.name;
  }
  EXPECT_FALSE(textWindowHas(yv::messageUsed(yv::store_name::kFolderMessage)))
      << "mode 9 names the folder silently";
}

TEST_F(DrawingStoreName, OtherModesTakeTheLastReadStoreAndModeZeroShowsTheFolder) {
  Store_Names.last[2] = yv::fixedField("E:\\SITE\\LAST.DTA", 256);
  // Mode 0 ignores the name passed in and takes the one in the third slot of the last names.
  Set_Data_File_Name(yv::fixedField("C:\\IGNORED\\X.DTA", 256), 0);
  EXPECT_EQ(store(), "E:\\SITE\\LAST.DTA");
  EXPECT_EQ(folder(), "E:\\SITE\\");
  EXPECT_EQ(lastTextWindowLine(), yv::messageUsed(yv::store_name::kFolderMessage) + " E:\\SITE\\");
}

TEST_F(DrawingStoreName, KeepNameAndExpansionLeaveTheFolder) {
  yv::setCurrentDrawingFolder("C:\\KEPT\\");
  // The keep-name option holds the folder only. The store name is still replaced.
  Set_File_Prompt_Option(1);
  Set_Data_File_Name(yv::fixedField("D:\\NEW\\A.DTA", 256), 9);
  EXPECT_EQ(store(), "D:\\NEW\\A.DTA") << "the store name still follows";
  EXPECT_EQ(folder(), "C:\\KEPT\\");
  Clear_Current_Drawing_Name();
  EXPECT_EQ(folder(), "C:\\KEPT\\") << "nor does clearing change it";
  Set_File_Prompt_Option(0);

  // While a reference symbol is being expanded, mode 9 changes neither name nor folder. Mode -9
  // changes the folder but not the store name.
  Reference_Symbol_State.level = 1;
  Set_Data_File_Name(yv::fixedField("D:\\SYM\\B.DTA", 256), 9);
  EXPECT_EQ(store(), "D:\\NEW\\A.DTA");
  EXPECT_EQ(folder(), "C:\\KEPT\\");
  Set_Data_File_Name(yv::fixedField("D:\\SYM\\B.DTA", 256), -9);
  EXPECT_EQ(store(), "D:\\NEW\\A.DTA") << "an expansion keeps the store name";
  EXPECT_EQ(folder(), "D:\\SYM\\");
}

TEST_F(DrawingStoreName, ClearingBlanksTheFolderAndEmptiesTheSlots) {
  yv::setCurrentDrawingFolder("C:\\A\\");
  // The units digit is the action: 1 saves, 2 restores and releases, 3 restores and keeps. The
  // tens digit plus one is the slot, so 1 saves into slot 1 and 21 into slot 3.
  Keep_Drawing_Name(1);
  Keep_Drawing_Name(21);
  // A playback without lines is enough, as it is the macro file unit that makes the clearing hold
  // back.
  yv::startPlayback({}, yv::kMacroFileUnit);
  Clear_Current_Drawing_Name();
  EXPECT_EQ(folder(), "C:\\A\\") << "not while a macro file plays";
  yv::resetMacroState();
  Clear_Current_Drawing_Name();
  EXPECT_EQ(folder(), "");
  EXPECT_EQ(trimmed(Drawing_Store_Name.folderCopy.view()), "");
  EXPECT_FALSE(yv::drawingNameSlotFilled(1));
  EXPECT_FALSE(yv::drawingNameSlotFilled(3));
}

TEST_F(DrawingStoreName, SlotsSaveAndRestoreTheFolder) {
  yv::setCurrentDrawingFolder("C:\\FIRST\\");
  Keep_Drawing_Name(1);
  yv::setCurrentDrawingFolder("C:\\SECOND\\");
  Keep_Drawing_Name(3);
  EXPECT_EQ(folder(), "C:\\FIRST\\") << "3 restores";
  EXPECT_TRUE(yv::drawingNameSlotFilled(1)) << "and keeps the slot";
  yv::setCurrentDrawingFolder("C:\\THIRD\\");
  Keep_Drawing_Name(2);
  EXPECT_EQ(folder(), "C:\\FIRST\\");
  EXPECT_FALSE(yv::drawingNameSlotFilled(1)) << "2 releases it";
  // Slot 1 was released above, so this second restore has nothing to bring back and must leave the
  // new folder alone.
  yv::setCurrentDrawingFolder("C:\\FOURTH\\");
  Keep_Drawing_Name(2);
  EXPECT_EQ(folder(), "C:\\FOURTH\\") << "a released slot restores nothing";
  Keep_Drawing_Name(51);
  EXPECT_TRUE(yv::drawingNameSlotFilled(6));
  // 6 + 1 would be slot 7, which does not exist, so the call has to pass without effect.
  Keep_Drawing_Name(61);  // no seventh slot
  Keep_Drawing_Name(yv::slots::kEmptyAllSlots);
  EXPECT_FALSE(yv::drawingNameSlotFilled(6));
}

}  // namespace
