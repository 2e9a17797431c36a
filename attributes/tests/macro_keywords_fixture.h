#pragma once
// A macro symbol file run as the interpreter leaves it before a keyword:
// a fresh drawing with its journal and the shipped text font, an empty
// variable table with the text position "#0.1", "#0.2" defined, the run's
// location, angle and text settings set by the test, one undo step open,
// and the typed questions answered in their dialogs as the user does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "attributes/expression_state.h"
#include "attributes/macro_keywords.h"
#include "attributes/macro_run_state.h"
#include "attributes/variable_table.h"
#include "console/macro_state.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_text.h"
#include "symbols/symbol_strings.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_settings.h"

namespace yv::test {

// A text of the drawing as the store holds it.
struct Stored_Text {
  std::string text;
  double x = 0, y = 0, z = 0;
  double height = 0, widthRatio = 0, spacing = 0, slant = 0, cosine = 0, sine = 0;
  int font = 0, justification = 0, boxed = 0, underlined = 0;
};

class MacroKeywordTest : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Text_Gap_Settings.option = 0;
    // The drawing window takes input: a cancelled question is not asked
    // again.
    macroWord(kMacroScreenInputReady) = 1;
    Init_Variables();
    Macro_Run_State = Macro_Run_State_Record{};
    Macro_Text_Settings& t = Macro_Run_State.text;
    t.font = Text_Settings.wanted.font;
    t.height = 3.5;
    t.justification = 0;
    at(0, 0);
    Journal_Step(0);
  }
  // The text position relative to the location.
  static void at(double x, double y) {
    defineVariable("#0.1", x);
    defineVariable("#0.2", y);
  }
  // The location and the placement angle of the pass.
  static void placedAt(double x, double y, double z, double degrees) {
    Macro_Run_State_Record& r = Macro_Run_State;
    r.location = {x, y, z};
    r.angle = degrees;
    r.sine = std::sin(degrees * kDegree);
    r.cosine = std::cos(degrees * kDegree);
  }
  // A statement of a "%" head with its values, as the interpreter hands it
  // over after evaluating it.
  static macro::Keyword_Outcome apply(const std::string& head, std::initializer_list<double> v) {
    Macro_Run_State.Value_List.fill(0.0);
    std::copy(v.begin(), v.end(), Macro_Run_State.Value_List.begin());
    Macro_Run_State.valueCount = static_cast<int>(v.size());
    return macro::applyValueKeyword(head, static_cast<int>(v.size()));
  }
  static int texts() { return liveCount(kSymbolClass); }
  static Stored_Text lastText() {
    Stored_Text s;
    const int n = Drawing_Counts.highest(kSymbolClass);
    if (n <= 0) return s;
    s.text = symbolText(n);
    Get_Symbol_Position(n, s.x, s.y, s.z);
    Symbol_Params(n, s.height, s.widthRatio, s.spacing, s.slant, s.cosine, s.sine);
    Decode_Symbol_Code(n, s.font, s.justification, s.boxed, s.underlined);
    return s;
  }
  static constexpr double kDegree = 3.14159265358979323846 / 180.0;
};

}  // namespace yv::test
