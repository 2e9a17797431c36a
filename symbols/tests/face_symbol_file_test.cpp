// A face that comes back from the editor loads the symbol file that stands
// for it: its mapping, else the face's own "_TTF" name (the symbol file
// table holds names in capitals).
#include <gtest/gtest.h>

#include <string>

#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/scratch_folder.h"
#include "symbols/tests/work_folder.h"
#include "symbols/truetype_mappings.h"

namespace {

class FaceSymbolFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    folder_.open("yvface");
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Symbol_File_Names = Symbol_File_Names_Record{};
    Symbol_File_Names.defaultName.set("ASCIISYM");
    yv::clearSymbolFileImage();
    savedTrueType_ = Session_Flags.trueTypeDisplay;
    Session_Flags.trueTypeDisplay = 1;
  }
  void TearDown() override {
    Session_Flags.trueTypeDisplay = savedTrueType_;
    Free_TrueType_Mappings();
    folder_.close();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
  static std::string loadedName(int font) {
    std::string name;
    Symbol_File_Name(font, name);
    return std::string(yv::trimmedRight(name));
  }

  yv::test::Work_Folder folder_;
  yv::test::Scratch_Folder mappings_{"yvfacemap"};

 private:
  int savedTrueType_ = 0;
};

TEST_F(FaceSymbolFile, TheMappingOrTheFacesOwnTrueTypeNameIsLoaded) {
  Read_TrueType_Mappings(mappings_.write(
      "TTF.INI", "[TrueTypeMappings]\nHELVET_TTF=Sans Mapped\nOTHER_TTF=Sans Mapped\n"));
  struct Case {
    const char* face;
    const char* symbolFile;
  } cases[] = {
      {"Sans Mapped", "HELVET_TTF"},       // the first entry of that face
      {"sans mapped", "SANS MAPPED_TTF"},  // faces compare with their case
      {"Courier New", "COURIER NEW_TTF"},
  };
  for (const Case& c : cases) {
    int font = -1;
    Load_Face_Symbol_File(c.face, &font);
    EXPECT_GE(font, 1) << c.face;
    EXPECT_EQ(loadedName(font), c.symbolFile) << c.face;
  }
}

TEST_F(FaceSymbolFile, TheSameFaceTwiceGivesTheSameFontNumber) {
  int first = 0, second = 0;
  Load_Face_Symbol_File("Courier New", &first);
  Load_Face_Symbol_File("Arial", &second);
  int again = 0;
  Load_Face_Symbol_File("Courier New", &again);
  EXPECT_EQ(again, first);
  EXPECT_NE(second, first);
}

}  // namespace
