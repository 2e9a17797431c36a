#pragma once
// Line types whose texts are drawn in the test stroke font (font 1, 'I' one
// stroke up the left of its cell), and the strokes the text drawer makes for
// a text drawn directly, to compare with what a line type draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/truetype_mapping.h"
#include "display/tests/text_symbols_fixture.h"
#include "graphics/line_type_text_state.h"
#include "graphics/symbol_line_types.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"

namespace linetext {

using yv::test::deviceCalls;
using yv::test::Piece;

// One text element of a line type.
struct Text_Element {
  int element = 2;
  std::string text = "I";
  double along = 0.0, across = 0.0, height = 4.0;
  int font = 1;
};

// A line type of stored length `length`: an empty dash and a gap (so that
// only its texts draw), the text on the gap.
inline Line_Type_Record textType(const Text_Element& t, double length = 4.0) {
  using namespace yv::line_type;
  Line_Type_Record r;
  r.setChars(kName, "TEXTS", kNameChars);
  r.setWord(kElementCount, 2);
  r.setElementLength(1, 0.0);
  r.setElementLength(2, 1.0);
  r.setReal8(kPatternLength, length);
  r.setWord(kDefaultPen, -1);
  r.setWord(kDefaultStyle, -1);
  r.setChars(kText, t.text, kTextChars);
  const int k = 4 * (t.element - 1);
  r.setWord(kElementFont + k, t.font);
  r.setWord(kTextPosition + k, 1);
  r.setWord(kTextLength + k, static_cast<int>(t.text.size()));
  r.setReal4(kTextAlong + k, static_cast<float>(t.along));
  r.setReal4(kTextAcross + k, static_cast<float>(t.across));
  r.setReal4(kTextHeight + k, static_cast<float>(t.height));
  r.setWord(kTextFlag, 1);
  return r;
}

// Makes symbol file `font` the loaded one, as a text entity does.
inline void loadFont(int font) {
  if (Text_Settings.fontNumber == font) return;
  std::string name;
  Symbol_File_Name(font, name);
  int failed = 0, number = 0;
  Load_Symbol_File(name, yv::kLoadEverything, failed, number);
  ASSERT_EQ(failed, 0);
  Text_Settings.fontNumber = font;
}

// The strokes of `text` drawn directly in `font` at (x, y) along (c, s),
// left-justified on its base line; the text settings kept.
inline std::vector<Piece> directText(const std::string& text, double x, double y, double c,
                                     double s, double height, double widthRatio = 1.0,
                                     int font = 1) {
  const Text_Settings_Record kept = Text_Settings;
  const int lineType = Pen_State.colourCode;
  Pen_State.colourCode = 0;  // the strokes solid
  deviceCalls().clear();
  loadFont(font);
  Set_Text_Params(font, 0, 0, 0, c, s, height, widthRatio, 0.0, 0.0);
  double W = 0, H = 0;
  Text_Extent(text, static_cast<int>(text.size()), W, H);
  int status = yv::text_draw::kNeverInterrupt;
  Draw_Text_String(text, static_cast<int>(text.size()), x, y, 0.0, W, H, 0, status);
  flush_polyline();
  std::vector<Piece> out = yv::test::drawnPieces();
  deviceCalls().clear();
  Text_Settings = kept;
  Pen_State.colourCode = lineType;
  return out;
}

class LineTypeTextTest : public texttest::TextSymbolTest {
 protected:
  // Line-type scale 10: a stored length of 4 is 40 pixels, a text of height
  // factor 4 is 40 pixels high.
  static constexpr double kScale = 10.0;
  void SetUp() override {
    TextSymbolTest::SetUp();
    Pen_State.lineTypeScale = kScale;
  }
  // Makes the type current.
  static int useType(const Line_Type_Record& r) {
    const int n = yv::test::addType(r);
    Pen_State.colourCode = n;
    Pen_State.preparedLineType = 0;
    return n;
  }
  static std::vector<Piece> drawn() {
    flush_polyline();
    std::vector<Piece> out = pieces();
    deviceCalls().clear();
    return out;
  }
};

// Pieces equal within a pixel (points are rounded to the device).
inline bool near(const Piece& a, const Piece& b) {
  return std::abs(a.x1 - b.x1) <= 1 && std::abs(a.y1 - b.y1) <= 1 && std::abs(a.x2 - b.x2) <= 1 &&
         std::abs(a.y2 - b.y2) <= 1;
}

inline std::string show(const std::vector<Piece>& pieces) {
  std::string s;
  for (const Piece& p : pieces)
    s += "(" + std::to_string(p.x1) + "," + std::to_string(p.y1) + ")-(" + std::to_string(p.x2) +
         "," + std::to_string(p.y2) + ") ";
  return s;
}

}  // namespace linetext
