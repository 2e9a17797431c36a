#pragma once
// The drawing the Inquire runs ask about, in model units:
// - on WALLS (pen 3): line 1 from (0, 0) to (200, 0), carrying two
//   attributes (3 "PUMP-7", 5 "42"); line 2 from (0, 40) to (120, 40),
//   dashed; a circle about (160, 60) of radius 20;
// - on LOCKED (shown, a background layer: it may be inquired, not edited):
//   line 3 from (0, 80) to (120, 80);
// - on TEXTS: the text "INQ" at (140, 100) in the text font, with an
//   attribute (7 "LABEL"), and the text "!!\"" at (20, 100) in the symbol
//   file ARROWS (font 2, which the symbol usage table counts);
// - a free point at (100, 120).
// Line 1 is the longest and lowest thing drawn, so a picture of the drawing
// finds it as the row with the most ink.
#include <string>

#include "attributes/nga.h"
#include "database/circle_record.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/pen_attributes.h"
#include "shell/tests/export_fixture_drawing.h"
#include "shell/tests/export_fixture_whole_drawing.h"
#include "database/file_name_forms.h"
#include "shell/tests/model_point.h"

namespace frametest::inquire {

inline constexpr const char* kStoreFile = "INQUIRE.DTA";
inline constexpr const char* kEntryName = "INQUIRE";

// Model positions the runs click at.
inline constexpr Model_Point kLineOneStart{0, 0}, kLineOneMiddle{100, 0};
inline constexpr Model_Point kLineTwoEnd{120, 40}, kLockedMiddle{60, 80};
inline constexpr Model_Point kTextAt{140, 100}, kArrowsAt{20, 100}, kFreePoint{100, 120};
inline constexpr double kTextHeight = 10;
inline constexpr int kLines = 3;
inline constexpr int kPumpAttribute = 3, kCountAttribute = 5, kLabelAttribute = 7;

inline void putText(int kind, int n, int attribute, const std::string& value) {
  Put_NGA(kind, n, attribute, value, static_cast<int>(value.size()));
}

// A text of the current layer tied to a point at its insertion point, as
// the text command places one (a selection finds a text by that point).
inline int fixtureText(const std::string& text, Model_Point at, int font) {
  const int n = wholeFixtureSymbol(text, at.x, at.y, kTextHeight, font << 16);
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kTie1] = yv::test::makePoint(at.x, at.y);
  Put_Symbol(n);
  Register_Symbol_Points(n);
  return n;
}

inline void buildInquireFixture() {
  namespace t = yv::test;
  const int walls = exportFixtureLayer("WALLS", 3, 1);
  int locked = 0;
  std::string lockedName = "LOCKED";
  Define_Layer(locked, lockedName, 5, 1, 1, 1, 1);
  const int texts = exportFixtureLayer("TEXTS", 1, 1);

  Set_Current_Layer(walls);
  Set_Current_Attributes(1, 1, 0, 0);
  exportFixtureLine(kLineOneStart.x, kLineOneStart.y, 200, 0);
  putText(yv::kLineClass, 1, kPumpAttribute, "PUMP-7");
  putText(yv::kLineClass, 1, kCountAttribute, "42");
  Set_Current_Attributes(2, 1, 3, 0);  // dashed
  exportFixtureLine(0, 40, kLineTwoEnd.x, kLineTwoEnd.y);
  Set_Current_Attributes(1, 1, 0, 0);
  const int circle = t::makeCircle(t::makePoint(160, 60), t::makePoint(180, 60));
  Load_Circle(circle);
  Current.circle.rec.w[yv::circle::kLayer] = walls;
  Put_Circle(circle);

  Set_Current_Layer(locked);
  exportFixtureLine(0, 80, 120, 80);

  Set_Current_Layer(texts);
  Symbol_File_Table.names[2] = yv::fixedField("ARROWS", yv::names::kNameChars);
  if (Symbol_File_Table.count < 2) Symbol_File_Table.count = 2;
  const int label = fixtureText("INQ", kTextAt, 1);
  putText(yv::kSymbolClass, label, kLabelAttribute, "LABEL");
  fixtureText("!!\"", kArrowsAt, 2);  // CLOSED twice, FILLED once

  t::makePoint(kFreePoint.x, kFreePoint.y);
  Set_Current_Layer(walls);
}

}  // namespace frametest::inquire
