// The program pictograms shipped as YVKIRN01.SYM to YVKIRN04.SYM: each
// file is read from the installation, and each of its labelled symbols
// draws something.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "symbols/panel_symbol_cells.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/stroke_font_fixture.h"

namespace programsymbolsx5test {

// Loads each pictogram file in turn and looks up its labels in the image of the file just loaded,
// checking their order and that each has an extent. The fixture clears the symbol file tables
// first, so nothing from an earlier test remains.
class X5ShippedProgramSymbols : public strokefont::StrokeFontTest {
 protected:
  void SetUp() override {
    StrokeFontTest::SetUp();
    yv::resetPromptLine();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Symbol_File_Names = Symbol_File_Names_Record{};
  }
};

TEST_F(X5ShippedProgramSymbols, EachFileHoldsItsLabelledPictograms) {
  const struct {
    const char* file;
    std::vector<const char*> labels;
  } cases[] = {
      {"YVKIRN01.SYM", {"RUN", "STOP", "PAUSE", "FOLDER", "OK", "CANCEL"}},
      {"YVKIRN02.SYM", {"LINE", "CIRCLE", "BOX", "TEXT", "ARC"}},
      {"YVKIRN03.SYM", {"RELAY", "OPEN", "CLOS", "TERM", "JUNC"}},
      {"YVKIRN04.SYM", {"LEFT", "RIGHT", "UP", "DOWN", "HOME"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    int status = -1, number = 0;
    Load_Symbol_File(yv::fixedField(c.file, 256), 1, status, number);
    // Ends the whole test, so the files after one that fails to load are not tried.
    ASSERT_EQ(status, 0);
    int item = 0;
    for (const char* label : c.labels) {
      SCOPED_TRACE(label);
      const int index = yv::labelledSymbol(Symbol_File_Image, label);
      // Positions count from 1 in each file: RUN must be 1 and STOP 2. The count advances even
      // after a mismatch, so one misplaced label does not shift the numbers expected of the
      // others.
      EXPECT_EQ(index, ++item) << "the pictograms stand in the order of their list";
      double width = 0, height = 0;
      Panel_Symbol_Extent(index, width, height);
      // The sum is tested so that a flat pictogram, with width but no height, still counts.
      EXPECT_GT(width + height, 0.0) << "the pictogram draws something";
    }
  }
}

}  // namespace programsymbolsx5test
