#pragma once
// Text symbols of a cleared drawing in a stroke font written to a work
// folder ("TESTFONT.SYM", font 1), on a 400 x 300 view of one pixel per
// world unit with the device calls recorded: 'I' a stroke up the left edge
// of its 10-pixel cell, 'W' a box over it (text height 40).
#include <gtest/gtest.h>

#include <string>

#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/packed_pairs.h"
#include "database/tests/symbol_makers.h"
#include "symbols/tests/stroke_font_fixture.h"
#include "symbols/tests/work_folder.h"

namespace texttest {

using namespace strokefont;

class TextSymbolTest : public StrokeFontTest {
 protected:
  void SetUp() override {
    StrokeFontTest::SetUp();
    folder_.open("yvtextsym");
    yv::test::onePixelPerUnitView(400, 300);
    Draw_Switches.entityVisible = 1;
    Compute_View_Window();
    addCharacter('I', {moveWord(100, 0), word(100, 1000)}, 1000, 100, 0);
    addCharacter('W',
                 {moveWord(100, 0), word(1100, 0), word(1100, 1000), word(100, 1000), word(100, 0)},
                 1000, 100, 0);
    ASSERT_EQ(yv::writeSymbolFile(folder_.path("TESTFONT.SYM"), Symbol_File_Image), 0);
    Symbol_File_Table.count = 1;
    Symbol_File_Table.names[1] = yv::fixedField("TESTFONT", yv::names::kNameChars);
    Text_Settings.fontNumber = 0;
    Layer_Table.state[1] = 1;  // the texts' layer is shown
    yv::resetPenTables();
    yv::test::deviceCalls().clear();
  }
  void TearDown() override {
    folder_.close();
    StrokeFontTest::TearDown();
  }
  // The host path of a file in the work folder.
  std::string folderPath(const std::string& file) const { return folder_.path(file); }
  // A text of font 1 at (x, y), height 40, left-justified unless given.
  static int textSymbol(const std::string& text, double x, double y, double height = kHeight,
                        int justification = 0) {
    const int n = yv::test::symbolAt(x, y);
    yv::test::giveSymbolText(n, text);
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    r.w[yv::symbol::kCode] = (1 << 16) | (justification * 100);
    r.setDbl(yv::symbol::kHeight, height);
    r.setDbl(yv::symbol::kWidthRatio, 1.0);
    Pack_Scale_Pair(r.w[yv::symbol::kDirection], 1.0, 0.0);
    r.w[yv::symbol::kSlantSpacing] = 0;
    r.w[yv::symbol::kLayer] = 1;
    r.resetExtents(yv::symbol::kExtents);
    Put_Symbol(n);
    return n;
  }

 private:
  yv::test::Work_Folder folder_;
};

}  // namespace texttest
