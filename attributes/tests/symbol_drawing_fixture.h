#pragma once
// A drawing of symbols for the symbol reports and tables: the pick
// fixture's drawing window, a work folder of the test's own into which
// symbol files are written with labelled characters, and symbols placed
// with their texts, fonts and sizes.
#include <string>
#include <vector>

#include "attributes/tests/report_lines_capture.h"
#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "database/records.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/symbol_record.h"
#include "database/tests/scripted_picks.h"
#include "database/tests/symbol_makers.h"
#include "database/packed_pairs.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/work_folder.h"
#include "symbols/text_settings.h"

namespace yv::test {

class SymbolDrawingTest : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    folder_.open("yvsymrep");
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Table.count = 1;
    Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", yv::names::kNameChars);
    yv::clearSymbolFileImage();
    Text_Settings = Text_Settings_Record{};
  }
  void TearDown() override {
    yv::clearSymbolFileImage();
    folder_.close();
    ScriptedPickTest::TearDown();
  }
  // Writes symbol file `name` whose characters carry labels ("L" and the
  // character) and the width (grid units of 41 rows), and enters it as
  // symbol file f.
  void writeFont(int f, const std::string& name, const std::string& characters, int width = 400) {
    Symbol_File_Image_Record im;
    for (const char c : characters) {
      const int index = static_cast<unsigned char>(c) - 31;
      im.metrics[index - 1] = -yv::packHalves(0, width + 200);
      im.offsets[index - 1] = yv::packHalves(0, 0);
      yv::setSymbolLabel(im, index, std::string("L") + c);
    }
    ASSERT_EQ(yv::writeSymbolFile(folder_.path(name + ".SYM"), im), 0);
    Symbol_File_Table.names[f] = yv::fixedField(name, yv::names::kNameChars);
    Symbol_File_Table.count = std::max(Symbol_File_Table.count, f);
  }
  // A symbol of the code inserted at (x, y) as the commands place one: its
  // insertion point a point it is tied to (the selection finds symbols by
  // it).
  static int placeSymbol(int code, double x, double y) {
    const int tie = makePoint(x, y);
    int failed = 0, n = 0;
    New_Symbol_Numbers(1, failed, n);
    Load_Symbol(n);
    Symbol_Record& s = Current.symbol.rec;
    s.zero(0, yv::symbol::kExtents);
    s.w[yv::symbol::kCode] = code;
    s.w[yv::symbol::kLayer] = 1;
    s.w[yv::symbol::kTie1] = tie;
    s.setDbl(yv::symbol::kPosition, x);
    s.setDbl(yv::symbol::kPosition + 2, y);
    s.setDbl(yv::symbol::kPosition + 4, 0.0);
    s.setExtents(yv::symbol::kExtents, yv::Extents_Block{{x + 2, x, y + 2, y, 0.0, 0.0}});
    Put_Symbol_J(n, 0);
    Register_Symbol_Points(n);
    return n;
  }
  // A symbol string of font f at (x, y): height h, width ratio r, angle
  // given by its cosine and sine, the justification and the style digits
  // of its code.
  static int text(const std::string& t, int f, double x, double y, double h = 2.0, double r = 1.0,
                  double cosine = 1.0, double sine = 0.0, int justification = 1, int style = 0) {
    const int n = placeSymbol(yv::packHalves(justification * 100 + style, f), x, y);
    giveSymbolText(n, t);
    Load_Symbol(n);
    Symbol_Record& s = Current.symbol.rec;
    s.setDbl(yv::symbol::kHeight, h);
    s.setDbl(yv::symbol::kWidthRatio, r);
    Pack_Scale_Pair(s.w[yv::symbol::kDirection], cosine, sine);
    s.w[yv::symbol::kLayer] = 1;
    Put_Symbol(n);
    return n;
  }
  // A reference symbol (998) or bitmap (994) naming the file, with its
  // scales in the height, width-ratio and third real.
  static int other(int code, const std::string& file, double a, double b, double c) {
    const int n = placeSymbol(code, 5, 5);
    giveSymbolText(n, file);
    Load_Symbol(n);
    Symbol_Record& s = Current.symbol.rec;
    s.setDbl(yv::symbol::kHeight, a);
    s.setDbl(yv::symbol::kWidthRatio, b);
    s.setDbl(yv::symbol::kDouble20, c);
    s.w[yv::symbol::kLayer] = 1;
    Put_Symbol(n);
    return n;
  }
  std::string path(const std::string& file) const { return folder_.path(file); }

 private:
  Work_Folder folder_;
};

}  // namespace yv::test
