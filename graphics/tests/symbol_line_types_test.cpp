// The symbol line types 9 to 17: the symbol a reference names (a character
// of a line-type symbol file or a stored symbol's text), the symbol at the
// start of every repetition and at the end of a fitted segment, circles and
// curves carrying the pattern on without a closing symbol, and the dashes
// alone when the symbol cannot be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/tests/symbol_makers.h"
#include "geometry/drawing_scale.h"
#include "graphics/line_patterns.h"
#include "graphics/line_types.h"
#include "graphics/symbol_line_state.h"
#include "graphics/symbol_line_types.h"
#include "graphics/tests/pattern_fixture.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/work_folder.h"
#include "symbols/text_settings.h"

namespace {

using yv::test::deviceCalls;
using yv::test::PatternTest;
using yv::test::Piece;

// Marks of the shipped line-type symbol files.
constexpr int kCircle = 30001, kCross = 30003, kX = 30004, kPost = 30009;
constexpr int kFileTwo = 30100;
// The posts of LTYPE1 stand 2000 units across the line: 17.5 pixels at a
// base scale of 10 (a symbol height of 35).
constexpr double kBaseScale = 10.0;

class SymbolLineTypes : public PatternTest {
 protected:
  void SetUp() override {
    PatternTest::SetUp();
    folder_.open("yvsymline");
    yv::clearSymbolFileImage();
    Drawing_Scale_Common.baseScale = kBaseScale;
    Forget_Symbol_Line_Figure();
  }
  void TearDown() override {
    folder_.close();
    PatternTest::TearDown();
  }
  // A symbol line type with the reference, and the lineTypeScale.
  static void useType(int type, int reference, double scale = 2.0) {
    Pen_State.colourCode = type;
    Pen_State.altAuxCode = reference;
    Pen_State.lineTypeScale = scale;
  }
  // The pieces across a line along y = 50 (the posts), as their x.
  static std::vector<int> postsAlongX() {
    std::vector<int> xs;
    for (const Piece& p : pieces())
      if (p.x1 == p.x2 && std::abs(p.y2 - p.y1) >= 16) xs.push_back(p.x1);
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  static int acrossCount() {
    int n = 0;
    for (const Piece& p : pieces()) n += p.y1 != p.y2 ? 1 : 0;
    return n;
  }
  yv::test::Work_Folder folder_;
};

TEST_F(SymbolLineTypes, TheReferenceNamesTheSymbolAndItsLength) {
  const int stored = yv::test::makeSymbol(0, 0, yv::test::kTextCode);
  yv::test::giveSymbolText(stored, "AB");
  struct Case {
    const char* what;
    int reference;
    std::string file, text;
    int length;
  } cases[] = {
      {"character 65 of the second file", kFileTwo + 34, "LTYPE2", "A", 1},
      {"the first file's ninth symbol", kPost, "LTYPE1", "(", 1},
      {"above 31000: drawn with length -1", 31000 + 100 + 2, "LTYPE2", "!", -1},
      {"a stored symbol's text", stored, "", "AB", 2},
  };
  for (const Case& c : cases) {
    Pen_State.altAuxCode = c.reference;
    Prepare_Line_Symbol();
    const Symbol_Line_State_Record& s = Symbol_Line_State;
    EXPECT_EQ(s.cachedCode, c.reference) << c.what;
    EXPECT_EQ(s.fileName, c.file) << c.what;
    EXPECT_EQ(s.text, c.text) << c.what;
    EXPECT_EQ(s.length, c.length) << c.what;
    EXPECT_EQ(Pen_State.altAuxCode, c.reference) << c.what;
  }
  // A file symbol is measured at 3.5 base scales: the posts' advance is
  // 2400 of its 4000 units.
  Pen_State.altAuxCode = kPost;
  Prepare_Line_Symbol();
  EXPECT_NEAR(Symbol_Line_State.width, 35.0 * 0.6, 1e-9);
  EXPECT_NEAR(Line_Symbol_Width(), 2.1, 1e-9);
  EXPECT_EQ(Symbol_Line_State.extent[0], 1.0) << "the marks have an extent";
}

TEST_F(SymbolLineTypes, WhatCannotBeHadGivesTheDashesOnly) {
  const int deleted = yv::test::makeSymbol(0, 0, yv::test::kTextCode);
  yv::test::giveSymbolText(deleted, "AB");
  const int textless = yv::test::makeSymbol(0, 0, yv::test::kTextCode);
  Load_Symbol(deleted);
  Current.symbol.rec.w[yv::symbol::kCode] = 0;
  Put_Symbol(deleted);
  struct Case {
    const char* what;
    int reference;
    int referenceAfter;  // a stored symbol that is not there clears it
  } cases[] = {
      {"a file that is not installed (LTYPE3)", 30200 + 9, 30209},
      {"a ninth file", 30800 + 9, 30809},
      {"no character", 30000, 30000},
      {"a symbol beyond the last", textless + 50, 0},
      {"a deleted symbol", deleted, 0},
      {"a symbol without text", textless, textless},
  };
  for (const Case& c : cases) {
    Forget_Symbol_Line_Figure();
    useType(10, c.reference);  // dash 0.5 between gaps of 0.25
    deviceCalls().clear();
    polyline({{20, 50}, {180, 50}});
    EXPECT_EQ(Pen_State.altAuxCode, c.referenceAfter) << c.what;
    EXPECT_EQ(Symbol_Line_State.length, 0) << c.what;
    EXPECT_EQ(acrossCount(), 0) << c.what;
    // Four repetitions of 40: the dashes from 10 to 30 of each.
    const std::vector<Piece> want = {
        {30, 50, 50, 50}, {70, 50, 90, 50}, {110, 50, 130, 50}, {150, 50, 170, 50}};
    EXPECT_EQ(pieces(), want) << c.what;
  }
  // Type 11 takes its pattern length from the symbol: without one it has
  // none, and the line is drawn whole rather than not at all.
  Forget_Symbol_Line_Figure();
  useType(11, 30209);
  deviceCalls().clear();
  polyline({{20, 50}, {180, 50}});
  EXPECT_EQ(pieces(), (std::vector<Piece>{{20, 50, 180, 50}}));
}

TEST_F(SymbolLineTypes, FittedSegmentsStartEveryRepetitionAndEndWithTheSymbol) {
  struct Case {
    const char* what;
    int type;
    double x2, scale;
    std::vector<int> posts;
  } cases[] = {
      {"3.5 lengths: 4 squeezed repetitions", 9, 160, 2.0, {20, 55, 90, 125, 160}},
      {"2.5 lengths: 3 stretched", 9, 120, 2.0, {20, 53, 87, 120}},
      {"0.3 lengths: 1", 9, 32, 2.0, {20, 32}},
      {"type 11: the symbol's width is the pattern", 11, 62, 1.0, {20, 41, 62}},
  };
  for (const Case& c : cases) {
    Forget_Symbol_Line_Figure();
    useType(c.type, kPost, c.scale);
    deviceCalls().clear();
    polyline({{20, 50}, {c.x2, 50}});
    EXPECT_EQ(postsAlongX(), c.posts) << c.what;
  }
  // Each segment of a polyline is fitted on its own, with the symbol at
  // both of its ends.
  useType(9, kPost);
  deviceCalls().clear();
  polyline({{20, 50}, {100, 50}, {180, 50}});
  EXPECT_EQ(postsAlongX(), (std::vector<int>{20, 60, 100, 100, 140, 180}));
}

TEST_F(SymbolLineTypes, APickedSymbolIsRepeatedInItsOwnFontAndSize) {
  // A stored text "(" in LTYPE1, 35 high: the fence post of the file.
  int status = 0, font = 0;
  Load_Symbol_File("LTYPE1", 0, status, font);
  ASSERT_EQ(status, 0);
  const int stored = yv::test::makeSymbol(0, 0, font * 65536);
  yv::test::giveSymbolText(stored, "(");
  Load_Symbol(stored);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 35.0);
  Current.symbol.rec.setDbl(yv::symbol::kWidthRatio, 1.0);
  Put_Symbol(stored);
  // Whatever is in memory, the symbol's font is loaded for it.
  Reset_Current_Symbol_File();
  yv::clearSymbolFileImage();
  useType(9, stored);
  deviceCalls().clear();
  polyline({{20, 50}, {160, 50}});
  EXPECT_EQ(Symbol_Line_State.text, "(");
  EXPECT_EQ(postsAlongX(), (std::vector<int>{20, 55, 90, 125, 160}));
}

TEST_F(SymbolLineTypes, TheSymbolIsSqueezedWithItsRepetitionAndTurnedAlongTheLine) {
  // The x of LTYPE1 spans 1600 units (14 pixels) along; in 3.5 lengths it
  // is squeezed by 0.875.
  struct Case {
    double x2;
    int width;
  } cases[] = {{180, 14}, {160, 12}};
  for (const Case& c : cases) {
    useType(9, kX);
    deviceCalls().clear();
    polyline({{20, 50}, {c.x2, 50}});
    int lo = 1000, hi = -1000;
    for (const Piece& p : pieces())
      if (p.y1 != p.y2 && std::min(p.x1, p.x2) < 40) {
        lo = std::min({lo, p.x1, p.x2});
        hi = std::max({hi, p.x1, p.x2});
      }
    EXPECT_EQ(hi - lo, c.width) << c.x2;
  }
  // Upwards the posts lie across: horizontal pieces on x = 100.
  useType(9, kPost);
  deviceCalls().clear();
  polyline({{100, 10}, {100, 90}});
  std::vector<int> ys;
  for (const Piece& p : pieces())
    if (p.y1 == p.y2 && std::abs(p.x2 - p.x1) >= 16) ys.push_back(p.y1);
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<int>{10, 50, 90}));
}

TEST_F(SymbolLineTypes, ContinuousRunsPutTheSymbolAtEachRepetitionAndNoneAtTheEnd) {
  struct Case {
    const char* what;
    int override, curve, pieces;
    std::vector<int> posts;
  } cases[] = {
      {"the style override, one long segment", 1, 0, 1, {20, 60, 100, 140}},
      {"curve mode over short chords", 0, 1, 20, {20, 60, 100, 140}},
      {"the style override over short chords", 1, 0, 20, {20, 60, 100, 140}},
  };
  for (const Case& c : cases) {
    useType(9, kPost);
    Pen_State.styleOverride = c.override;
    Arc_Pattern_State.curveMode = c.curve;
    deviceCalls().clear();
    Move_To_3D(20, 50, 0);
    for (int i = 1; i <= c.pieces; ++i) Draw_To_3D(20 + 150.0 * i / c.pieces, 50, 0);
    Pen_State.styleOverride = 0;
    Arc_Pattern_State.curveMode = 0;
    EXPECT_EQ(postsAlongX(), c.posts) << c.what;
  }
}

TEST_F(SymbolLineTypes, AFittedCircleCarriesOneSymbolPerRepetition) {
  // Radius 30: 188.5 long, 4.7 lengths of 40, so 5 repetitions.
  constexpr double kPi = 3.141592653589793, r = 30.0;
  useType(9, kPost);
  Arc_Pattern_State.arcNumber = yv::test::storeCircle(100, 50, 100 + r, 50);
  Set_Style_Override(1);
  Move_To_3D(100 + r, 50, 0);
  constexpr int kChords = 72;
  for (int i = 1; i <= kChords; ++i) {
    const double a = 2 * kPi * i / kChords;
    Draw_To_3D(100 + r * std::cos(a), 50 + r * std::sin(a), 0);
  }
  Set_Style_Override(0);
  EXPECT_EQ(Arc_Pattern_State.repetitions, 5);
  Arc_Pattern_State = {};
  // The posts stand across the circle: long pieces pointing at the centre.
  std::vector<double> angles;
  for (const Piece& p : pieces()) {
    const double dx = p.x2 - p.x1, dy = p.y2 - p.y1;
    if (std::hypot(dx, dy) < 15) continue;
    const double mx = (p.x1 + p.x2) / 2.0 - 100, my = (p.y1 + p.y2) / 2.0 - 50;
    EXPECT_NEAR(std::fabs(dx * mx + dy * my) / std::hypot(dx, dy) / std::hypot(mx, my), 1.0, 0.1);
    double a = std::atan2(my, mx) * 180 / kPi;
    angles.push_back(a < -1 ? a + 360 : a);
  }
  std::sort(angles.begin(), angles.end());
  ASSERT_EQ(angles.size(), 5u) << "one at each repetition, none closing";
  for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], 72.0 * i, 4.0);
}

TEST_F(SymbolLineTypes, TheSymbolLoadsOnceAndAgainWhenForgotten) {
  useType(9, kCircle);
  polyline({{20, 50}, {60, 50}});
  EXPECT_EQ(Symbol_Line_State.cachedCode, kCircle);
  // Another reference loads its symbol; a forgotten one loads again.
  useType(9, kCross);
  polyline({{20, 50}, {60, 50}});
  EXPECT_EQ(Symbol_Line_State.cachedCode, kCross);
  EXPECT_EQ(Symbol_Line_State.text, "\"");
  Forget_Symbol_Line_Figure();
  EXPECT_EQ(Symbol_Line_State.cachedCode, 0);
  Prepare_Line_Symbol();
  EXPECT_EQ(Symbol_Line_State.cachedCode, kCross);
}

TEST_F(SymbolLineTypes, TextsDrawnAfterwardsKeepTheirSettingsAndLoadTheirFont) {
  Text_Settings.height = 2.5;
  Text_Settings.cosine = 0.0;
  Text_Settings.sine = 1.0;
  Text_Settings.widthRatio = 0.8;
  useType(9, kPost);
  polyline({{20, 50}, {160, 50}});
  EXPECT_DOUBLE_EQ(Text_Settings.height, 2.5);
  EXPECT_DOUBLE_EQ(Text_Settings.cosine, 0.0);
  EXPECT_DOUBLE_EQ(Text_Settings.sine, 1.0);
  EXPECT_DOUBLE_EQ(Text_Settings.widthRatio, 0.8);
  // The symbol file is the one in memory now; the font number says so, so
  // that the next text loads its own font.
  std::string name;
  Symbol_File_Name(Text_Settings.fontNumber, name);
  EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), "LTYPE1");
  EXPECT_EQ(Pen_State.colourCode, 9);
}

}  // namespace
