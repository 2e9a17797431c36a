// The stored views, stored local axes and symbol-file settings of the full
// layout: written, read back into a new drawing, kept when another drawing
// is merged in, put back when a chain is refused, and read from older chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "console/prompt_line.h"
#include "display/stored_views.h"
#include "files/tests/drawing_fixture.h"
#include "files/view_sections.h"
#include "geometry/view_records.h"
#include "symbols/symbol_file_settings.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

// Every value of a stored view, for comparing.
std::vector<double> valuesOf(const Stored_View_Slot& v) {
  std::vector<double> out = {v.xOrigin,
                             v.yOrigin,
                             v.xScale,
                             v.angle,
                             double(v.penOffMasks[0]),
                             double(v.penOffMasks[1]),
                             v.eyeDistance,
                             double(v.viewMode),
                             double(v.areaKind)};
  out.insert(out.end(), v.matrix, v.matrix + kMatrixWords);
  for (const double* t : {v.eye, v.target, v.up}) out.insert(out.end(), t, t + 3);
  out.insert(out.end(), v.area, v.area + 4);
  return out;
}

Stored_View_Slot viewNamed(const std::string& name, double seed, int mode, int areaKind) {
  Stored_View_Slot v{};
  clearStoredView(v);
  v.name.set(name);
  v.xOrigin = seed;
  v.yOrigin = -2 * seed;
  v.xScale = 0.5 + seed;
  v.angle = -30 + seed;
  v.penOffMasks[0] = 0x5;
  v.penOffMasks[1] = static_cast<int>(0x80000001u);
  for (int i = 0; i < kMatrixWords; ++i) v.matrix[i] = seed + i / 16.0;
  v.eyeDistance = 100 + seed;
  for (int j = 0; j < 3; ++j) {
    v.eye[j] = seed + j;
    v.target[j] = -seed - j;
    v.up[j] = j == 2 ? 1.0 : 0.0;
  }
  v.viewMode = mode;
  v.areaKind = areaKind;
  if (areaKind != 0)
    for (int k = 0; k < 4; ++k) v.area[k] = seed * (k + 1);
  return v;
}

Symbol_File_Settings_Slot settingsWith(double seed) {
  Symbol_File_Settings_Slot s{};
  for (int i = 0; i < kSettingReals; ++i) s.reals[i] = seed + i;
  for (int i = 0; i < kSettingWords; ++i) s.words[i] = static_cast<int>(seed) * 100 + i;
  s.scaledHeight = 1;
  s.styleWord = 0x30007;
  s.baseScale = seed / 10;
  return s;
}

void emptyViewState() {
  clearStoredViews();
  clearStoredAxes();
  clearSymbolFileSettings();
}

class ViewSections : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    emptyViewState();
  }
  void TearDown() override {
    emptyViewState();
    DrawingChain::TearDown();
  }
  // The drawing's views, axes and settings as a save of this test leaves them.
  static void setViewState() {
    Stored_View_Table.slots[1] = viewNamed("FRONT", 1.0, 0, 0);
    // A full 32-character name, a perspective view with its own area.
    Stored_View_Table.slots[2] = viewNamed("ISOMETRIC VIEW OF THE NORTH WALL", 2.0, 12, 3);
    Stored_View_Table.slots[3] = viewNamed("", 9.0, 1, 0);  // an empty slot
    Stored_View_Table.count = 2;
    Stored_Axes_Names.names[1].set("ROOF AXES");
    Stored_Axes_Names.names[3].set("AXES   3 WITH A LONGER NAME");
    for (int i = 0; i < kMatrixWords; ++i) {
      Local_Axes_State.storedAxes[0][i] = 1.0 + i;
      Local_Axes_State.storedAxes[2][i] = -1.0 - i;
    }
    Stored_Axes_Names.highestSlot = 3;
    Symbol_File_Settings.slots[1] = settingsWith(7.0);
  }
};

TEST_F(ViewSections, ViewsAxesAndSymbolFileSettingsComeBackIntoANewDrawing) {
  buildDrawing();
  setViewState();
  const Stored_View_Slot front = Stored_View_Table.slots[1], iso = Stored_View_Table.slots[2];
  const Symbol_File_Settings_Slot font = Symbol_File_Settings.slots[1];
  double roof[kMatrixWords], third[kMatrixWords];
  std::copy_n(Local_Axes_State.storedAxes[0], kMatrixWords, roof);
  std::copy_n(Local_Axes_State.storedAxes[2], kMatrixWords, third);
  save("VIEWS", true);
  freshDrawing();
  emptyViewState();
  ASSERT_EQ(readFull("VIEWS"), 0);
  EXPECT_FALSE(snapshot().lines.empty());  // the entities are read as before
  ASSERT_EQ(Stored_View_Table.count, 2);
  EXPECT_EQ(Stored_View_Table.slots[1].name.str(), front.name.str());
  EXPECT_EQ(valuesOf(Stored_View_Table.slots[1]), valuesOf(front));
  EXPECT_EQ(Stored_View_Table.slots[2].name.str(), iso.name.str());
  EXPECT_EQ(valuesOf(Stored_View_Table.slots[2]), valuesOf(iso));
  EXPECT_FALSE(storedViewNamed(Stored_View_Table.slots[3]));
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 3);
  EXPECT_EQ(Stored_Axes_Names.names[1].str(), fixedField("ROOF AXES", 32));
  EXPECT_EQ(std::string(trimmedRight(Stored_Axes_Names.names[2].view())), "");
  EXPECT_EQ(Stored_Axes_Names.names[3].str(), fixedField("AXES   3 WITH A LONGER NAME", 32));
  EXPECT_TRUE(std::equal(roof, roof + kMatrixWords, Local_Axes_State.storedAxes[0]));
  EXPECT_TRUE(std::equal(third, third + kMatrixWords, Local_Axes_State.storedAxes[2]));
  const Symbol_File_Settings_Slot& got = Symbol_File_Settings.slots[1];
  // 19 of the 20 reals travel with the drawing.
  for (int i = 0; i < drawing::kWrittenSettingReals; ++i)
    EXPECT_EQ(got.reals[i], font.reals[i]) << i;
  EXPECT_TRUE(std::equal(font.words, font.words + kSettingWords, got.words));
  EXPECT_EQ(got.scaledHeight, 1);
  EXPECT_EQ(got.baseScale, font.baseScale);
  EXPECT_EQ(got.styleWord, font.styleWord);
}

TEST_F(ViewSections, AViewIsWrittenWithItsScaleNegatedItsAngleShiftedAndItsAreaFlagged) {
  Stored_View_Table.slots[1] = viewNamed("PLAN", 0.0, 12, 2);
  Stored_View_Table.slots[1].xScale = 0.0;  // raised to the smallest scale
  Stored_View_Table.count = 1;
  save("ONE", true);
  const std::vector<int> w = chainOf("ONE", 2000);
  const auto at = std::find(w.begin(), w.end(), drawing::kStoredViewsBase + 1);
  ASSERT_NE(at, w.end());
  const std::size_t i = static_cast<std::size_t>(at - w.begin());
  auto realAt = [&](std::size_t k) {
    const std::uint64_t bits = (std::uint64_t(std::uint32_t(w[k])) << 32) | std::uint32_t(w[k + 1]);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
  };
  EXPECT_EQ(w[i + 1], store::textWord("PLAN"));
  EXPECT_EQ(w[i + 2], store::textWord("    "));
  EXPECT_EQ(realAt(i + 7), -drawing::kSmallestViewScale);
  EXPECT_EQ(realAt(i + 9), -30.0 + 100.0);
  EXPECT_EQ(Stored_View_Table.slots[1].xScale, drawing::kSmallestViewScale);
  // two mask words, 16 + 9 + 1 reals, then the flagged mode, 4 reals, the kind
  const std::size_t mode = i + 11 + 2 + 2 * 26;
  EXPECT_EQ(w[mode], 100000 + 12);
  EXPECT_EQ(w[mode + 9], 2);
  EXPECT_EQ(w[mode + 10], -999);  // no stored axes: the section ends
}

TEST_F(ViewSections, MergingIntoADrawingKeepsItsOwnViewsAndAxes) {
  buildDrawing();
  setViewState();
  save("OTHER", true);
  emptyViewState();
  Stored_View_Table.slots[1] = viewNamed("MINE", 3.0, 0, 0);
  Stored_View_Table.count = 1;
  Stored_Axes_Names.names[1].set("MY AXES");
  Stored_Axes_Names.highestSlot = 1;
  ASSERT_EQ(readFull("OTHER"), 0);  // the drawing is not empty: a merge
  EXPECT_EQ(Stored_View_Table.count, 1);
  EXPECT_EQ(Stored_View_Table.slots[1].name.str(), fixedField("MINE", 32));
  EXPECT_FALSE(storedViewNamed(Stored_View_Table.slots[2]));
  EXPECT_EQ(Stored_Axes_Names.names[1].str(), fixedField("MY AXES", 32));
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 1);
  // The font's settings come with it.
  EXPECT_EQ(Symbol_File_Settings.slots[1].baseScale, 0.7);
}

TEST_F(ViewSections, ARefusedChainPutsTheViewsAxesAndSettingsBack) {
  setViewState();
  save("GOOD", true);
  const std::vector<int> good = chainOf("GOOD", 3000);
  const auto at = std::find(good.begin(), good.end(), drawing::kStoredViewsBase + 2);
  ASSERT_NE(at, good.end());
  // Cut inside the second view.
  writeEntry(path("D.DTA"), "CUT", std::vector<int>(good.begin(), at + 70));
  emptyViewState();
  Stored_View_Table.slots[1] = viewNamed("KEPT", 4.0, 0, 0);
  Stored_View_Table.count = 1;
  Symbol_File_Settings.slots[1] = settingsWith(2.0);
  EXPECT_NE(readFull("CUT"), 0);
  EXPECT_EQ(Stored_View_Table.count, 1);
  EXPECT_EQ(Stored_View_Table.slots[1].name.str(), fixedField("KEPT", 32));
  EXPECT_FALSE(storedViewNamed(Stored_View_Table.slots[2]));
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 0);
  EXPECT_EQ(Symbol_File_Settings.slots[1].baseScale, 0.2);
}

// A full chain of version 830 without entities, written word by word.
class OlderChain {
 public:
  OlderChain() {
    words_.push_back(830);
    for (int i = 2; i <= 80; ++i) words_.push_back(i == 40 ? 40 : 0);  // word 40: 40 more words
    for (int i = 1; i <= 100; ++i) real(i == 60 ? 9876.0 : 0.0);
    real(0.0);
    real(0.0);                               // current point
    word(-999);                              // no drawing attribute list
    word(0);                                 // layers
    word(0);                                 // line types
    for (int i = 0; i < 5; ++i) word(-999);  // curves, symbols, circles, planes, dimensions
  }
  void word(int w) { words_.push_back(w); }
  void real(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    words_.push_back(static_cast<int>(bits >> 32));
    words_.push_back(static_cast<int>(bits & 0xffffffffu));
  }
  void text(const std::string& t) {
    for (std::size_t k = 0; k < t.size(); k += 4) word(store::textWord(t.substr(k, 4)));
  }
  // One view named by 8 characters: origin (1, 2), scale 0.25, angle 45,
  // the 3D mode 1 and no area.
  void view(const std::string& name8) {
    text(name8);
    real(1.0);
    real(2.0);
    real(-0.25);
    real(145.0);
    word(0);
    word(0);
    for (int i = 0; i < 16; ++i) real(i % 5 == 0 ? 1.0 : 0.0);
    for (int i = 0; i < 9; ++i) real(i);
    real(50.0);
    word(1);
  }
  std::vector<int> words_;
};

TEST_F(ViewSections, OlderChainsWithAndWithoutTheTrailerAreRead) {
  // Without the settings and the trailer: names of eight characters.
  OlderChain plain;
  plain.word(10001);
  plain.view("OLDVIEW1");
  plain.word(20001);
  plain.text("OLDAXES1");
  for (int i = 0; i < 16; ++i) plain.real(i);
  plain.word(-999);                              // end of the views
  for (int i = 0; i < 3; ++i) plain.word(-999);  // attribute section and the end
  writeEntry(path("D.DTA"), "OLD", plain.words_);
  ASSERT_EQ(readFull("OLD"), 0);
  ASSERT_EQ(Stored_View_Table.count, 1);
  const Stored_View_Slot& v = Stored_View_Table.slots[1];
  EXPECT_EQ(v.name.str(), fixedField("OLDVIEW1", 32));
  EXPECT_EQ(v.xScale, 0.25);
  EXPECT_EQ(v.angle, 45.0);
  EXPECT_EQ(v.eye[1], 3.0);
  EXPECT_EQ(v.target[2], 7.0);
  EXPECT_EQ(v.eyeDistance, 50.0);
  EXPECT_EQ(v.viewMode, 1);
  EXPECT_EQ(v.areaKind, 0);
  EXPECT_EQ(Stored_Axes_Names.names[1].str(), fixedField("OLDAXES1", 32));
  EXPECT_EQ(Local_Axes_State.storedAxes[0][15], 15.0);

  // With a trailer whose settings count is out of range: the
  // settings are skipped and the trailer's names still taken.
  freshDrawing();
  emptyViewState();
  OlderChain trailer;
  trailer.word(10001);
  trailer.view("LONGVIEW");
  trailer.word(-999);
  trailer.word(-999);  // attribute section
  trailer.word(-999);
  trailer.word(-1234);
  trailer.word(1);
  trailer.text(fixedField("ASCIISYM.SYM", 64));
  trailer.word(99);  // no such count of reals
  trailer.real(1.0);
  trailer.word(-1235);
  trailer.word(1);
  trailer.text(fixedField(" NAME OF 32 CHARACTERS", 24));
  trailer.word(0);
  for (int i = 0; i < 3; ++i) trailer.word(-999);
  writeEntry(path("D.DTA"), "TRAILER", trailer.words_);
  ASSERT_EQ(readFull("TRAILER"), 0);
  EXPECT_EQ(Stored_View_Table.slots[1].name.str(), "LONGVIEW NAME OF 32 CHARACTERS  ");
  EXPECT_EQ(Symbol_File_Settings.slots[1].baseScale, 0.0);
}

}  // namespace
