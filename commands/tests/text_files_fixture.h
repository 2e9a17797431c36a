#pragma once
// A fresh drawing for the text file and paragraph commands: the line input
// fixture's dialogs, clicks and journal, the shipped ASCIISYM font loaded
// for new texts, and the test's temp folder as the work folder where the
// commands find TEXTIN.TXT and write TEXTOUT.TXT.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "commands/paragraph_reflow.h"
#include "commands/tests/line_input_fixture.h"
#include "commands/text_files.h"
#include "commands/text_line_order.h"
#include "console/text_buffers.h"
#include "database/file_name_forms.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/data_file_lookup.h"
#include "gui/message_boxes.h"
#include "links/current_drawing.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

namespace texttest {

// A live text of the drawing: its text and insertion point.
struct Placed_Text {
  std::string text;
  double x = 0, y = 0;
};

class TextFilesTest : public constructiontest::LineInput {
 protected:
  static constexpr int kEverything = 1;  // the selection method: the whole drawing
  static constexpr int kLeft = 1, kRight = 2;

  void SetUp() override {
    LineInput::SetUp();
    savedFolders_ = File_Name_Folders;
    std::string work = "C:" + dir_.string() + "/";
    for (char& c : work)
      if (c == '/') c = '\\';
    File_Name_Folders.work = work;
    yv::setCurrentDrawingFolder(work);
    yv::resetDataFileLookup();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Symbol_File_Names = Symbol_File_Names_Record{};
    Symbol_File_Names.defaultName.set("ASCIISYM");
    yv::clearSymbolFileImage();
    int status = 0, number = 0;
    Load_Symbol_File(yv::fixedField("ASCIISYM", 256), 0, status, number);
    ASSERT_EQ(status, 0);
    Text_Settings.wanted = Text_Style{};
    Text_Settings.wanted.font = number;
    Text_Settings.wanted.justification = 0;
    Text_Settings.wanted.height = 5.0;
    Set_Text_Params(number, 0, 0, 0, 1.0, 0.0, 5.0, 1.0, 0.0, 0.0);
    Text_Gap_Settings.option = 0;
    Text_File_Spacing = Text_File_Spacing_Record{};
    Paragraph_Reflow_Settings = Paragraph_Reflow_Settings_Record{};
  }
  void TearDown() override {
    yv::setCurrentDrawingFolder("");
    File_Name_Folders = savedFolders_;
    LineInput::TearDown();
  }

  std::string path(const std::string& file) const { return (dir_ / file).string(); }
  void writeFile(const std::string& file, const std::string& bytes) const {
    std::ofstream(path(file), std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& file) const {
    std::ifstream in(path(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A text through the program's own path, in the settings for new texts.
  static int addText(const std::string& text, double x, double y) {
    Text_Buffers.text.set(text);
    int n = 0;
    Add_Symbol_String(n, static_cast<int>(text.size()), x, y, 0.0);
    return n;
  }
  static bool isLive(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.w[yv::symbol::kCode] != 0;
  }
  // A symbol is highlighted (marked) while its code is negative.
  static bool anyMarked() {
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
      Load_Symbol(n);
      if (Current.symbol.rec.w[yv::symbol::kCode] < 0) return true;
    }
    return false;
  }
  // The live texts in symbol-number order.
  static std::vector<Placed_Text> liveTexts() {
    std::vector<Placed_Text> texts;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
      if (!isLive(n)) continue;
      const Symbol_Record& r = Current.symbol.rec;
      texts.push_back(
          {yv::symbolText(n), r.dbl(yv::symbol::kPosition), r.dbl(yv::symbol::kPosition + 2)});
    }
    return texts;
  }
  static std::vector<std::string> textsOf(const std::vector<Placed_Text>& placed) {
    std::vector<std::string> texts;
    for (const Placed_Text& p : placed) texts.push_back(p.text);
    return texts;
  }
  // The width of a text in the settings for new texts.
  static double widthOf(const std::string& text) {
    double w = 0, h = 0;
    Text_Extent(text, static_cast<int>(text.size()), w, h);
    return w;
  }
  static std::string typed(double v) {
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
  }
  // The user takes the file name offered.
  static void takeOfferedName() { yes(); }
  // The user chooses the whole drawing as the selection.
  static void selectEverything() { yv::test::answerDialogBox(kEverything); }

 private:
  File_Name_Folders_Record savedFolders_;
};

}  // namespace texttest
