#pragma once
// Options > Table on a fresh drawing: the construction fixture's window and
// dialogs, a shipped font as the current text font, a work folder that
// holds the test's BOMTABLE.TXT, and the stored lines and texts read back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "commands/options_menu_commands.h"
#include "commands/table_file_settings.h"
#include "commands/tests/line_input_fixture.h"
#include "database/entities.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "gui/dlg_table.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/work_folder.h"
#include "symbols/text_settings.h"

namespace tabletest {

struct Table_Text {
  std::string text;
  double x = 0, y = 0;
  int justification = 0;
  double height = 0, widthRatio = 0, cosine = 0, sine = 0;
};

class TableFileTest : public constructiontest::LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    folder_.open("yvtable");
    int status = 0, number = 0;
    Load_Symbol_File(yv::fixedField("SIMPLEXQ", 256), 0, status, number);
    ASSERT_EQ(status, 0);
    Text_Settings.wanted.font = number;
    Text_Settings.fontNumber = number;
  }
  void TearDown() override {
    folder_.close();
    LineInput::TearDown();
  }
  void writeTable(const std::string& text) const {
    std::ofstream(folder_.path("BOMTABLE.TXT"), std::ios::binary) << text;
  }
  std::string tablePath() const { return folder_.path("BOMTABLE.TXT"); }
  // The file prompt answered with the name it offers (BOMTABLE.TXT).
  static void takeOfferedFile() { yv::test::pressKeyInDialog(yv::test::DialogKey::Enter); }
  static void ok() { yv::test::clickInDialog(kDlgOkId); }
  // Options > Table with the offered file and the dialog's OK, then run.
  static void runWithDefaults() {
    takeOfferedFile();
    ok();
    Table_From_Table_File();
  }

  // The live lines, each as its ends with the lower end first.
  static std::vector<constructiontest::Line_Ends> tableLines() {
    std::vector<constructiontest::Line_Ends> out;
    for (int n = 1; n <= highestLine(); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 == 0 && p2 == 0) continue;
      constructiontest::Line_Ends e = ends(n);
      if (e.x2 < e.x1 || (e.x2 == e.x1 && e.y2 < e.y1)) {
        std::swap(e.x1, e.x2);
        std::swap(e.y1, e.y2);
      }
      out.push_back(e);
    }
    return out;
  }
  static std::vector<Table_Text> tableTexts() {
    std::vector<Table_Text> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
      Load_Symbol(n);
      if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
      Table_Text t;
      t.text = yv::symbolText(n);
      double z = 0, spacing = 0, slant = 0;
      Get_Symbol_Position(n, t.x, t.y, z);
      Symbol_Params(n, t.height, t.widthRatio, spacing, slant, t.cosine, t.sine);
      int font = 0, f1 = 0, f2 = 0;
      Decode_Symbol_Code(n, font, t.justification, f1, f2);
      out.push_back(t);
    }
    return out;
  }
  static int entities() { return linesInUse() + Drawing_Counts.inUse(yv::kSymbolClass); }

  yv::test::Work_Folder folder_;
};

}  // namespace tabletest
