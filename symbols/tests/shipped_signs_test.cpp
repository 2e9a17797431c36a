// The degree, plus-minus and diameter signs of the percent codes drawn in
// every shipped standard font: the pieces that reach the device have the
// sign's shape, not that of the character the stroke font draws it with.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "symbols/standard_fonts.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/tests/stroke_font_fixture.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"

namespace {

using yv::test::deviceCalls;
using yv::test::Piece;

constexpr double kSignHeight = 200.0;
constexpr int kX = 100, kY = 100;  // the base line's start

struct Box {
  int left = INT_MAX, bottom = INT_MAX, right = INT_MIN, top = INT_MIN;
  int width() const { return right - left; }
  int height() const { return top - bottom; }
  void add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
};

// The pieces of one drawn sign: runs of joined pieces that close on
// themselves (rings), and the other pieces.
struct Shape {
  std::vector<Box> rings;
  std::vector<Piece> lines;
};

Shape shapeOf(const std::vector<Piece>& ps) {
  Shape s;
  std::size_t i = 0;
  while (i < ps.size()) {
    std::size_t j = i + 1;
    while (j < ps.size() && ps[j].x1 == ps[j - 1].x2 && ps[j].y1 == ps[j - 1].y2) ++j;
    const bool closed = j - i >= 8 && ps[i].x1 == ps[j - 1].x2 && ps[i].y1 == ps[j - 1].y2;
    if (closed) {
      Box b;
      for (std::size_t k = i; k < j; ++k) b.add(ps[k].x1, ps[k].y1);
      s.rings.push_back(b);
    } else {
      s.lines.insert(s.lines.end(), ps.begin() + static_cast<std::ptrdiff_t>(i),
                     ps.begin() + static_cast<std::ptrdiff_t>(j));
    }
    i = j;
  }
  return s;
}

bool roundish(const Box& b) { return std::abs(b.width() - b.height()) <= kSignHeight / 10; }

// A small ring in the upper half of the capitals.
std::string degreeFault(const Shape& s) {
  if (s.rings.size() != 1 || !s.lines.empty()) return "not one ring alone";
  const Box& r = s.rings[0];
  if (!roundish(r) || r.height() > kSignHeight / 2) return "not a small ring";
  if (r.bottom < kY + kSignHeight / 2) return "not up at the cap line";
  return "";
}

// An upright stroke crossed by a level one, and a level bar below both.
std::string plusMinusFault(const Shape& s) {
  if (!s.rings.empty()) return "has a ring";
  for (const Piece& v : s.lines) {
    if (v.x1 != v.x2 || std::abs(v.y2 - v.y1) < kSignHeight / 3) continue;
    const int low = std::min(v.y1, v.y2), high = std::max(v.y1, v.y2);
    const auto level = [&](const Piece& p, bool below) {
      const bool spans = std::min(p.x1, p.x2) < v.x1 && std::max(p.x1, p.x2) > v.x1;
      const bool placed = below ? p.y1 < low : p.y1 > low && p.y1 < high;
      return p.y1 == p.y2 && spans && placed;
    };
    const bool cross = std::any_of(s.lines.begin(), s.lines.end(),
                                   [&](const Piece& p) { return level(p, false); });
    const bool bar =
        std::any_of(s.lines.begin(), s.lines.end(), [&](const Piece& p) { return level(p, true); });
    if (cross && bar) return "";
  }
  return "no plus over a bar";
}

// A ring of about the capitals' height crossed through its centre by a
// slanted stroke that reaches out of it.
std::string diameterFault(const Shape& s) {
  if (s.rings.size() != 1) return "not one ring";
  const Box& r = s.rings[0];
  if (!roundish(r) || r.height() < kSignHeight / 2) return "not a large ring";
  const int cx = (r.left + r.right) / 2, cy = (r.bottom + r.top) / 2;
  for (const Piece& p : s.lines) {
    const bool slanted = std::abs(p.x2 - p.x1) > r.width() && std::abs(p.y2 - p.y1) > r.height();
    const bool central = std::abs((p.x1 + p.x2) / 2 - cx) <= kSignHeight / 20 &&
                         std::abs((p.y1 + p.y2) / 2 - cy) <= kSignHeight / 20;
    if (slanted && central) return "";
  }
  return "no slash through the ring";
}

class ShippedSigns : public strokefont::StrokeFontTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    StrokeFontTest::SetUp();
    yv::resetPromptLine();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Symbol_File_Names = Symbol_File_Names_Record{};
    Symbol_File_Names.defaultName.set("ASCIISYM");
    int status = -1, number = 0;
    Load_Symbol_File(yv::fixedField(std::string(yv::standardFontName(GetParam())), 256), 1, status,
                     number);
    ASSERT_EQ(status, 0) << yv::standardFontName(GetParam());
    Text_Settings.spacing = 0.0;
    Text_Settings.justification = 0;
    Set_Text_Height(kSignHeight);
    yv::test::onePixelPerUnitView(600, 400);
    Draw_Switches.entityVisible = 1;
    Compute_View_Window();
  }
  static std::vector<Piece> drawn(const std::string& t) {
    double W = 0, H = 0;
    Text_Extent(t, static_cast<int>(t.size()), W, H);
    deviceCalls().clear();
    int status = yv::text_draw::kNeverInterrupt;
    Draw_Text_String(t, static_cast<int>(t.size()), kX, kY, 0.0, W, H, 0, status);
    flush_polyline();
    return pieces();
  }
};

TEST_P(ShippedSigns, EachPercentCodeDrawsItsSign) {
  struct Case {
    const char* code;
    char standIn;  // the character whose glyph carries the sign
    std::string (*fault)(const Shape&);
  } cases[] = {{"%%d", '|', degreeFault},    {"%%p", '~', plusMinusFault},
               {"%%c", '`', diameterFault},  {"%%D", '|', degreeFault},
               {"%%P", '~', plusMinusFault}, {"%%C", '`', diameterFault}};
  for (const Case& c : cases) {
    const std::vector<Piece> ps = drawn(c.code);
    EXPECT_EQ(ps, drawn(std::string(1, c.standIn))) << c.code;
    EXPECT_EQ(c.fault(shapeOf(ps)), "") << yv::standardFontName(GetParam()) << " " << c.code;
  }
}

TEST_P(ShippedSigns, TheSignsStandInARowAfterEachOther) {
  // Each sign advances the pen: the three drawn in one text do not overlap.
  const std::vector<Piece> row = drawn("%%d%%p%%c");
  int previousRight = INT_MIN;
  std::size_t from = 0;
  for (const char* code : {"%%d", "%%p", "%%c"}) {
    const std::size_t count = drawn(code).size();
    ASSERT_LE(from + count, row.size()) << code;
    Box b;
    for (std::size_t k = from; k < from + count; ++k) {
      b.add(row[k].x1, row[k].y1);
      b.add(row[k].x2, row[k].y2);
    }
    EXPECT_GT(b.left, previousRight) << yv::standardFontName(GetParam()) << " " << code;
    previousRight = b.right;
    from += count;
  }
  EXPECT_EQ(from, row.size());
}

INSTANTIATE_TEST_SUITE_P(StandardFonts, ShippedSigns, ::testing::Range(1, yv::kStandardFonts + 1),
                         [](const auto& info) {
                           std::string n(yv::standardFontName(info.param));
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });

}  // namespace
