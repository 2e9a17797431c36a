#pragma once
// Texts of a drawing for the export of texts and fonts: a stroke font
// written to a work folder ("ROMAN.SYM", font 1, 41 grid rows: at height h
// one grid unit is h / 4000), symbol strings in it, the settings file the
// export reads its [MapSymbolsOut] from, and the kit drawing of the walk
// fixture. 'A' is an inverted V 1200 units wide with its origin at the
// cell's corner, 'B' a stroke up 600 wide, 'O' a circle of radius 500.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/text_window.h"
#include "database/file_name_forms.h"
#include "database/packed_pairs.h"
#include "database/tests/symbol_makers.h"
#include "exchange/export_texts.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/export_walk_fixture.h"
#include "symbols/tests/stroke_font_fixture.h"
#include "symbols/tests/work_folder.h"

namespace yv::test {

// One symbol string as the tests place it.
struct Text_Spec {
  std::string text;
  double x = 0, y = 0;
  int font = 1;
  double height = 2.0;
  int justification = 0, flag1 = 0, flag2 = 0;
  double cosine = 1.0, sine = 0.0;
  double widthRatio = 1.0, spacing = 0.0, slant = 0.0;
  int layer = 1;
};

class ExportTextsTest : public ExportWalkTest {
 protected:
  void SetUp() override {
    ExportWalkTest::SetUp();
    connectHooks(true);
    folder_.open("yvexptexts");
    Text_Settings = Text_Settings_Record{};
    Text_Drawing_State = Text_Drawing_State_Record{};
    Drawing_Scale_Common.displaySize = 1.0;
    writeFont("ROMAN.SYM");
    setFont(1, "ROMAN");
    Export_Settings.settingsFound = 0;
    Layer_Table.state[1] = 1;
  }
  void TearDown() override {
    folder_.close();
    ExportWalkTest::TearDown();
  }

  // The test font, written under the name in the work folder.
  void writeFont(const std::string& file) {
    using namespace strokefont;
    yv::clearSymbolFileImage();
    addCharacter('A', {moveWord(100, 0), word(600, 1000), word(1100, 0)}, 1200, 0, 0);
    addCharacter('B', {moveWord(100, 0), word(100, 1000)}, 600, 100, 0);
    addCharacter('O', {moveWord(1100, 500), word(-600, 500), word(1100, 500), word(1100, 500)},
                 1200, 100, 0);
    addCharacter(' ', {}, 600, 100, 0);
    addCharacter('_', {moveWord(100, 0), word(500, 0)}, 600, 100, 0);
    ASSERT_EQ(yv::writeSymbolFile(folder_.path(file), Symbol_File_Image), 0);
    Text_Settings.fontNumber = 0;
  }
  // A file of bytes that no symbol file holds.
  void writeHostileFont(const std::string& file) const {
    std::ofstream(folder_.path(file), std::ios::binary) << std::string(700, '\x7f') << "not a font";
  }
  static void setFont(int n, const std::string& name) {
    Symbol_File_Table.names[n] = yv::fixedField(name, yv::names::kNameChars);
    Symbol_File_Table.count = std::max(Symbol_File_Table.count, n);
  }
  // dxf.ini with this text, found by the export.
  void settings(const std::string& text) {
    const std::string path = folder_.path("dxf.ini");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    Export_Settings.settingsFound = 1;
    Export_Settings.settingsPath = path;
  }

  static int text(const Text_Spec& t) {
    const Building building;
    const int n = symbolAt(t.x, t.y);
    giveSymbolText(n, t.text);
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    r.w[yv::symbol::kCode] = (t.font << 16) | (t.justification * 100 + t.flag1 * 10 + t.flag2);
    r.setDbl(yv::symbol::kHeight, t.height);
    r.setDbl(yv::symbol::kWidthRatio, t.widthRatio);
    Pack_Scale_Pair(r.w[yv::symbol::kDirection], t.cosine, t.sine);
    Pack_Milli_Pair(r.w[yv::symbol::kSlantSpacing], t.spacing, t.slant);
    r.w[yv::symbol::kLayer] = t.layer;
    r.w[yv::symbol::kStyle] = 0;
    Put_Symbol(n);
    return n;
  }

  // The symbol step of the walk, with its fonts prepared as the walk does.
  static void exportTexts() {
    Prepare_Export_Fonts();
    Export_Symbols();
  }

  // Saves the drawing and has the referee read it: no errors, no fixes.
  Referee_Verdict savedAndRefereed() {
    return ExportWalkTest::savedAndRefereed(Dwg_Work_Buffers.outputName);
  }

  // The entities of the block named so, in order, read from the kit drawing.
  static std::vector<std::string> blockKinds(const std::string& name) {
    std::vector<std::string> out;
    adDrawing* dwg = Dwg_Work_Buffers.drawing;
    const adHandle h = dwg ? adBlkhdrFindName(dwg, name) : 0;
    adBlkhdr header;
    if (!h || !adSeekBlockheader(dwg, h, &header)) return out;
    adEntList* list = adBlkhdrEntList(dwg, &header);
    adenhd e;
    adEntityRecord r;
    if (!list || !adEntListRewind(list)) return out;
    while (adEntListNext(list, &e, &r)) out.push_back(e.dxfname);
    return out;
  }
  // The name of the style a TEXT names (group 7).
  static std::string styleOf(const Written& w) { return w.record.text[7]; }
  static std::string fontFileOf(const std::string& style) {
    adTstyle s;
    adDrawing* dwg = Dwg_Work_Buffers.drawing;
    const adHandle h = adTstyleFindName(dwg, style);
    if (!h || !adTstyleSeekHandle(dwg, h, &s)) return "";
    return s.primaryfontname;
  }
  static int lines(const std::string& start) {
    int n = 0;
    for (const std::string& l : yv::textWindowLines()) n += l.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }

  Work_Folder folder_;
};

// The referee's entity lines of one owner ("*MODEL" or a block's name).
using Verdict_Lines = std::vector<std::string>;
inline Verdict_Lines verdictLines(const Referee_Verdict& v, const std::string& owner) {
  return linesStarting(v, "ENT\t" + owner + "\t");
}

}  // namespace yv::test
