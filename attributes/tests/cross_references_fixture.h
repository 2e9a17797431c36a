#pragma once
// A small wiring schematic for the relay cross-reference tests: a column
// of line numbers (a LINE_NUM block whose lines 7 and 12 lie at y 50 and
// 0), a relay and two contacts placed as the user places them, a font
// with the characters the texts use, the dialogs up and clicks given as
// the user clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "attributes/cross_references.h"
#include "attributes/nga.h"
#include "attributes/schematic.h"
#include "attributes/symbol_text.h"
#include "attributes/tests/control_file_fixture.h"
#include "attributes/tests/symbol_drawing_fixture.h"
#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "console/drawing_settings.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "gui/dialog_script.h"

namespace x6xreftest {

// A text the tools wrote: its role, text, insertion point and underline.
struct Written_Text {
  std::string role, text;
  double x = 0, y = 0;
  bool underlined = false;
  int n = 0;
};

class X6Schematic : public yv::test::SymbolDrawingTest {
 protected:
  void SetUp() override {
    SymbolDrawingTest::SetUp();
    startDialogs();
    yv::test::clearDialogScript();
    yv::test::freshTextStore();
    writeFont(1, "X6FONT", "0123456789,-KABCDEFGHIJLMNOPQRSTUVWXYZ ");
    Text_Settings.wanted.font = 1;
    Apply_Text_Style();
    shownBefore_ = yv::shownMessageLines().size();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    SymbolDrawingTest::TearDown();
  }

  // The block numbering lines 1 to 50 whose line 7 lies at y 50 and line
  // 12 at y 0, its lines 10 units apart.
  static int lineBlock() {
    const int n = placeSymbol(yv::test::kReferenceCode, 0, -380);
    yv::test::giveSymbolText(n, "LINE_NUM.DTA|1_50");
    return n;
  }
  // A device symbol at (x, y): attribute 6 its kind, 32 its relay name.
  static int device(const std::string& kind, double x, double y, const std::string& name = "") {
    const int n = placeSymbol(1, x, y);
    // Drawn as the sheet shows it (its extents those of its drawing).
    Symbol_Operation(n, yv::entity_mode::kShow);
    Put_NGA(yv::kSymbolClass, n, yv::schematic::kKindAttribute, kind,
            static_cast<int>(kind.size()));
    if (!name.empty())
      Put_NGA(yv::kSymbolClass, n, yv::schematic::kDeviceAttribute, name,
              static_cast<int>(name.size()));
    return n;
  }
  // The schematic of the tests: the block (scanned when `scanned`), the
  // relay at (20, 80), a closed contact on line 7 and an open one on 12.
  void sheet(bool scanned = true) {
    lineBlock();
    relay_ = device("RELAY", 20, 80);
    closed_ = device("CLOS", 60, 50);
    open_ = device("OPEN", 100, 0);
    if (!scanned) return;
    int status = 1;
    Scan_Line_Numbers(status);
    ASSERT_EQ(status, 0);
    Schematic_Settings.lineNumbersFlag = 1;
  }
  static std::string attribute(int n, int a) { return Schematic_Attribute(n, a); }
  static std::string deviceOf(int n) { return attribute(n, yv::schematic::kDeviceAttribute); }
  static bool alive(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.w[yv::symbol::kCode] != 0;
  }
  // Every text in the drawing that carries a role, in number order.
  static std::vector<Written_Text> written() {
    std::vector<Written_Text> all;
    int first = 0, last = 0;
    Kind_Number_Range(yv::kSymbolClass, first, last);
    for (int n = first; n <= last; ++n) {
      if (!alive(n)) continue;
      const std::string role = attribute(n, yv::schematic::kRoleAttribute);
      if (role.empty()) continue;
      Written_Text t;
      t.n = n;
      t.role = role;
      t.text = textOf(n);
      double z = 0;
      Get_Symbol_Position(n, t.x, t.y, z);
      Load_Symbol(n);
      // A text's code: justification x 100 + style flag 1 x 10 + flag 2.
      t.underlined = (std::abs(Current.symbol.rec.w[yv::symbol::kCode]) % 65536) % 10 != 0;
      all.push_back(t);
    }
    return all;
  }
  static std::vector<Written_Text> withRole(const std::string& role) {
    std::vector<Written_Text> all = written(), kept;
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept),
                 [&role](const Written_Text& t) { return t.role == role; });
    return kept;
  }
  static std::vector<std::string> textsWithRole(const std::string& role) {
    std::vector<std::string> texts;
    for (const Written_Text& t : withRole(role)) texts.push_back(t.text);
    return texts;
  }
  // The line list beside the relay, left to right, closed entries in [].
  static std::string lineList() {
    std::vector<Written_Text> list = withRole("REF_LINE");
    std::sort(list.begin(), list.end(),
              [](const Written_Text& a, const Written_Text& b) { return a.x < b.x; });
    std::string s;
    for (const Written_Text& t : list) s += t.underlined ? "[" + t.text + "]" : t.text;
    return s;
  }
  static std::string textOf(int n) {
    std::string t;
    Symbol_Text(n, t, 0);
    return yv::usedText(t);
  }
  // The sheet with relay 1K1 named and described and both contacts
  // assigned, as the relay item leaves it.
  void assignedSheet() {
    sheet();
    for (int n : {relay_, closed_, open_})
      Put_NGA(yv::kSymbolClass, n, yv::schematic::kDeviceAttribute, "1K1", 3);
    Enter_Schematic_Text_Settings(true);
    Write_Schematic_Text("1K1", 35, 82, 2, "MAST_REF", "1K1");
    Write_Schematic_Text("PUMP", 50, 81, 0, "DESCRIPTION", "1K1");
    Leave_Schematic_Text_Settings();
    Rebuild_Cross_References("1K1", 1);
    ASSERT_EQ(lineList(), "[7,]12");
    Journal_Step(0);
  }
  // The clicks of a window from (x0, y0) to (x1, y1), as the selection
  // takes them: two corners and a click inside.
  static std::vector<yv::test::Pick_Step> boxClicks(double x0, double y0, double x1, double y1) {
    return {yv::test::clickStep(x0, y0), yv::test::clickStep(x1, y1),
            yv::test::clickStep(0.5 * (x0 + x1), 0.5 * (y0 + y1))};
  }
  // The selection's method list answered with a window, then ended.
  static void answerWindowSelection() {
    yv::test::chooseInDialog(kWindowSelection);
    yv::test::chooseInDialog(0);
  }
  static constexpr int kWindowSelection = 2, kWholeDrawingSelection = 1;
  // A click on a device symbol placed at (x, y): on its insertion point,
  // which its extents hold before and after it is drawn again.
  static yv::test::Pick_Step on(double x, double y) { return yv::test::clickStep(x, y); }
  static yv::test::Pick_Step endPicks() { return yv::test::clickStep(180, 100, kRight); }
  // How often message n was shown in the message window by the test.
  int timesShown(int n) const {
    const std::string text = yv::messageUsed(n);
    const std::vector<std::string>& lines = yv::shownMessageLines();
    return static_cast<int>(std::count_if(
        lines.begin() + static_cast<long>(std::min(shownBefore_, lines.size())), lines.end(),
        [&text](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  int relay_ = 0, closed_ = 0, open_ = 0;
  std::size_t shownBefore_ = 0;
};

}  // namespace x6xreftest
