// A symbol file a drawing names is the one in the drawing's own folder when
// that folder holds one, even where the work folder holds a file of the same
// name; without one there, the search finds it as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "files/symbol_file_section.h"
#include "graphics/data_file_lookup.h"
#include "graphics/tests/install_fixture.h"
#include "links/current_drawing.h"

namespace {

class SymbolFileFolder : public installtest::TempInstall {
 protected:
  void SetUp() override {
    TempInstall::SetUp();
    yv::resetDataFileLookup();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Table.count = 1;
    Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", 256);
    std::filesystem::create_directories(root() + "/site");
    site_ = "C:" + root() + "/site/";
    std::replace(site_.begin(), site_.end(), '/', '\\');
    yv::setCurrentDrawingFolder(site_);
  }
  void TearDown() override {
    yv::setCurrentDrawingFolder("");
    Symbol_File_Table = Symbol_File_Table_Record{};
    yv::resetDataFileLookup();
    TempInstall::TearDown();
  }
  static std::string entryName(int entry) {
    return std::string(yv::trimmedRight(Symbol_File_Table.names[entry]));
  }
  std::string site_;
};

TEST_F(SymbolFileFolder, TheDrawingsOwnFileIsTaken) {
  write(work() + "/TWIN.SYM", "work");
  write(root() + "/site/TWIN.SYM", "drawing");
  const int entry = yv::drawing::takeReadSymbolFile("TWIN", false);
  ASSERT_GE(entry, 1);
  // The table holds symbol files in their short form, without ".SYM".
  EXPECT_STRCASEEQ(entryName(entry).c_str(), (site_ + "TWIN").c_str());
}

TEST_F(SymbolFileFolder, WithoutOneThereTheSearchFindsIt) {
  write(work() + "/ALONE.SYM", "work");
  const int entry = yv::drawing::takeReadSymbolFile("ALONE", false);
  ASSERT_GE(entry, 1);
  EXPECT_STRCASEEQ(entryName(entry).c_str(), "ALONE");
}

}  // namespace
