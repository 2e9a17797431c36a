// The symbol files a drawing names, as a read finds them on this computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>
#include <string>
#include <string_view>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/attribute_words.h"
#include "graphics/data_file_lookup.h"
#include "graphics/line_type_record.h"
#include "graphics/tests/line_type_samples.h"
#include "gui/dialog_script.h"
#include "links/current_drawing.h"
#include "symbols/explode_mode.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

class SymbolFileRead : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::resetDataFileLookup();
    yv::clearTextWindowLines();
    // The files of the drawing lie beside its store.
    std::string folder = "C:" + path("");
    std::replace(folder.begin(), folder.end(), '/', '\\');
    yv::setCurrentDrawingFolder(folder);
    Symbol_File_Settings = Symbol_File_Settings_Record{};
  }
  void TearDown() override {
    yv::setCurrentDrawingFolder("");
    Explode_Mode.on = 0;
    Reference_Symbol_State.level = 0;
    Symbol_File_Names.current.clear();
    Symbol_File_Names.lastOpened.clear();
    yv::resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // An empty symbol file (no symbols) of the given name beside the store.
  void symbolFileBeside(const std::string& file) const {
    const auto empty = std::make_unique<Symbol_File_Image_Record>();
    const std::vector<unsigned char> bytes = yv::wordRecordSymbolFile(*empty);
    std::ofstream(path(file), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // A drawing whose texts use the symbol files named, saved into entry DRW
  // and cleared again; the text window starts empty for the read. The full
  // layout's save warns of each absolute name: the user reads it and goes on.
  void saveDrawingWithFiles(std::initializer_list<const char*> files, bool full) {
    int f = 1;
    for (const char* name : files) {
      Symbol_File_Table.names[++f] = yv::fixedField(name, 256);
      Symbol_File_Table.count = f;
      symbolWith((f << 16) | 65, std::string("TEXT IN ") + name);
      if (full && std::string_view(name).substr(1, 2) == ":\\")
        yv::test::clickInDialog(yv::prompt_form::kOk);
    }
    save("DRW", full);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "a warning for each absolute name";
    freshDrawing();
    yv::clearTextWindowLines();
  }
  int read(bool full) { return full ? readFull("DRW") : readCompact("DRW"); }
  static int linesWith(const std::string& a, const std::string& b = "") {
    const auto& lines = yv::textWindowLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    }));
  }
  // The table name of the symbol file that text symbol n uses.
  static std::string fileOfText(int n) {
    Load_Symbol(n);
    const int f = (Current.symbol.rec.w[symbol::kCode] >> 16) & 0xffff;
    return std::string(yv::trimmedRight(Symbol_File_Table.names[f]));
  }
};

TEST_F(SymbolFileRead, EachFileIsReportedAndAMissingOneOnceInBothLayouts) {
  symbolFileBeside("ASCIISYM.SYM");
  symbolFileBeside("ISO.SYM");
  symbolFileBeside("ROMAN.SYM");
  for (bool full : {true, false}) {
    SCOPED_TRACE(full ? "full" : "compact");
    saveDrawingWithFiles({"ISO", "C:\\ELSEWHERE\\FONTS\\ROMAN", "GONE", "GONE.SYM", "ARIAL_TTF"},
                         full);
    ASSERT_EQ(read(full), 0);
    // Message 1024 names every file read (the text font, ISO, ROMAN, GONE
    // and the TrueType file; GONE.SYM was written once with GONE).
    EXPECT_EQ(linesWith("Symbol file:"), 5);
    // Only GONE is nowhere: reported once; the TrueType file is not looked for.
    EXPECT_EQ(linesWith("File not found:"), 1);
    EXPECT_EQ(linesWith("File not found:", "GONE"), 1);
    // ROMAN lies beside the store, not in the folder the drawing was made in.
    EXPECT_EQ(linesWith("Symbol file folder:", "ROMAN"), 1);
    EXPECT_EQ(linesWith("ELSEWHERE"), 0);
    // The texts keep their files; the missing one stays in the table, so a
    // later save still names it.
    ASSERT_EQ(Drawing_Counts.highest(kSymbolClass), 5);
    EXPECT_EQ(fileOfText(1), "ISO");
    EXPECT_EQ(fileOfText(2).find("ELSEWHERE"), std::string::npos);
    EXPECT_TRUE(fileOfText(2).ends_with("ROMAN"));
    EXPECT_EQ(fileOfText(3), "GONE");
    EXPECT_EQ(fileOfText(4), "GONE");
    EXPECT_EQ(fileOfText(5), "ARIAL_TTF");
    freshDrawing();
  }
}

TEST_F(SymbolFileRead, ASaveNamesTheSymbolFilesItLeavesOut) {
  for (bool full : {true, false}) {
    SCOPED_TRACE(full ? "full" : "compact");
    Symbol_File_Table.count = 3;
    Symbol_File_Table.names[2] = yv::fixedField("SPARE", 256);
    Symbol_File_Table.names[3] = yv::fixedField("ISO", 256);
    symbolWith((3 << 16) | 65, "IN ISO");
    yv::clearTextWindowLines();
    save("DRW", full);
    EXPECT_EQ(linesWith("Symbol file not in use:"), full ? 1 : 0);
    EXPECT_EQ(linesWith("Symbol file not in use:", "SPARE.SYM"), full ? 1 : 0);
    freshDrawing();
  }
}

TEST_F(SymbolFileRead, ExplodeModeReplacesAMissingFileByTheDefaultOne) {
  Symbol_File_Names.defaultName.set("ASCIISYM");
  saveDrawingWithFiles({"GONE"}, true);
  Explode_Mode.on = 1;
  ASSERT_EQ(read(true), 0);
  EXPECT_EQ(linesWith("File not found:"), 0);
  EXPECT_EQ(fileOfText(1), "ASCIISYM");
  EXPECT_EQ(Symbol_File_Table.count, 1);
}

TEST_F(SymbolFileRead, InsideAReferenceSymbolNothingIsReported) {
  symbolFileBeside("ROMAN.SYM");
  saveDrawingWithFiles({"GONE", "C:\\ELSEWHERE\\ROMAN"}, true);
  Reference_Symbol_State.level = 1;
  ASSERT_EQ(read(true), 0);
  EXPECT_EQ(linesWith("Symbol file"), 0);
  EXPECT_EQ(linesWith("File not found:"), 0);
  // The file is still taken from where it is.
  EXPECT_TRUE(fileOfText(2).ends_with("ROMAN"));
  EXPECT_EQ(fileOfText(2).find("ELSEWHERE"), std::string::npos);
}

TEST_F(SymbolFileRead, TheFontOfALineTypeIsLoadedWhenTheRunHasNotReadIt) {
  symbolFileBeside("ISO.SYM");
  using namespace yv::line_type;
  Line_Type_Record r = dashType("GASLINE", 10.0);
  r.setWord(kTextFlag, 1);
  r.setChars(kText, "GAS", kTextChars);
  r.setElementFont(2, 2);
  r.setWord(kTextPosition + 4, 1);
  r.setWord(kTextLength + 4, 3);
  r.setReal4(kTextHeight + 4, 0.75f);
  Symbol_File_Table.count = 2;
  Symbol_File_Table.names[2] = yv::fixedField("ISO", 256);
  const int type = addType(r);
  const int pts[2] = {point(0, 0, 0), point(1, 1, 0)};
  int layerWord = 1;
  Set_Attribute_Line_Type(layerWord, type);
  Current.attrLayerWord = layerWord;
  lineOf(pts, 3);
  save("DRW", true);
  freshDrawing();
  Init_Line_Type_Table(layerWord);
  Symbol_File_Settings = Symbol_File_Settings_Record{};
  ASSERT_EQ(read(true), 0);
  const int iso = yv::findSymbolFile("ISO");
  ASSERT_GT(iso, 1);
  EXPECT_EQ(Symbol_File_Settings.loaded[iso], 1);
  EXPECT_TRUE(
      std::string(yv::trimmedRight(Symbol_File_Names.lastOpened.view())).ends_with("ISO.SYM"));
}

}  // namespace
