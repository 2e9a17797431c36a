#pragma once
// A schematic on the pick fixture's drawing window: wires drawn as lines,
// devices as symbols with their kind attribute, the texts the tools wrote
// found by their role; selections and dialogs answered as the user gives
// them.
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "attributes/schematic.h"
#include "attributes/symbol_text.h"
#include "attributes/tests/control_file_fixture.h"
#include "attributes/tests/symbol_drawing_fixture.h"
#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"

namespace schematicx5test {

class X5Schematic : public yv::test::SymbolDrawingTest {
 protected:
  static constexpr int kWindowItem = 2;  // the selection method of a box

  void SetUp() override {
    SymbolDrawingTest::SetUp();
    startDialogs();
    // Room for the texts of large sheets.
    yv::test::freshTextStore();
    yv::test::clearDialogScript();
    yv::resetSelectionState();
    Selection_State.owner = 0;
    writeFont(1, "X5NUMBERS", "0123456789()-");
    Text_Settings.wanted.font = 1;
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::resetSelectionState();
    SymbolDrawingTest::TearDown();
  }
  static int wire(double x1, double y1, double x2, double y2) {
    return yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
  }
  // A line drawn in another line type: drawing, not a wire.
  static int colouredLine(double x1, double y1, double x2, double y2) {
    const int n = wire(x1, y1, x2, y2);
    int style = 0, colour = 0, layerWord = 0;
    Get_Line_Attr_Full(n, style, colour, layerWord);
    Current.attrLayerWord = layerWord | (3 << yv::layer_word::kColourShift);
    Set_Line_Attr(n, style);
    return n;
  }
  static int device(const std::string& kind, double x, double y) {
    const int n = placeSymbol(1, x, y);
    Put_NGA(yv::kSymbolClass, n, yv::schematic::kKindAttribute, kind,
            static_cast<int>(kind.size()));
    return n;
  }
  static int oldText(const std::string& text, const std::string& role, double x, double y) {
    Enter_Schematic_Text_Settings(false);
    const int n = Write_Schematic_Text(text, x, y, 2, role, "");
    Leave_Schematic_Text_Settings();
    return n;
  }
  static bool live(int symbol) {
    Load_Symbol(symbol);
    return Current.symbol.rec.w[yv::symbol::kCode] > 0;
  }
  // The live texts of the role as "text@x,y" in symbol order.
  static std::string textsOf(const std::string& role) {
    std::string all;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
      if (!live(n) || Schematic_Attribute(n, yv::schematic::kRoleAttribute) != role) continue;
      std::string text;
      Symbol_Text(n, text, 0);
      double x = 0, y = 0, z = 0;
      Get_Symbol_Position(n, x, y, z);
      char place[64];
      std::snprintf(place, sizeof place, "@%g,%g", x, y);
      all += (all.empty() ? "" : " ") + yv::usedText(text) + place;
    }
    return all;
  }
  // How often message n was shown in the message window.
  static int windowMessages(int n) {
    int count = 0;
    for (const std::string& line : yv::shownMessageLines())
      count += line == yv::messageUsed(n) ? 1 : 0;
    return count;
  }
  // The user's box from (x1, y1) to (x2, y2) as the selection.
  void answerBox(double x1, double y1, double x2, double y2) {
    yv::test::chooseInDialog(kWindowItem);
    script({yv::test::clickStep(x1, y1), yv::test::clickStep(x2, y2),
            yv::test::clickStep(0.5 * (x1 + x2), 0.5 * (y1 + y2))});
    yv::test::chooseInDialog(0);
  }
  // The first number typed into the dialog and confirmed.
  static void answerFirst(const std::string& number) {
    yv::test::typeInDialog(1, number);
    yv::test::clickInDialog(kDlgOkId);
  }
};

}  // namespace schematicx5test
