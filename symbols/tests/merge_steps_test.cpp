// The steps of a merge against the chain it reads: hostile counts, the
// names a chain carries, symbol texts and their questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "database/file_name_forms.h"
#include "database/store_file.h"
#include "files/drawing_names.h"
#include "files/tests/drawing_fixture.h"
#include "gui/dialog_script.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "symbols/code999_answer.h"
#include "symbols/explode_mode.h"
#include "symbols/merge_drawing.h"
#include "symbols/merge_placement.h"
#include "symbols/picture_template.h"
#include "symbols/symbol_services.h"
#include "symbols/tests/typed_targets.h"
#include "files/loaded_settings.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/device_startup.h"
#include "graphics/tests/device_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

// Merges of chains saved, then damaged where a test says.
class MergeSteps : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    Current_Drawing_Names.fileName.clear();
    Current_Drawing_Names.nameInStore.clear();
    Forget_Code_999_Answer();
    // The messages in their words; none shown yet.
    yv::resetPromptLine();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    Explode_Mode.on = 0;
    Forget_Code_999_Answer();
    Current_Drawing_Names.fileName.clear();
    Current_Drawing_Names.nameInStore.clear();
    yv::resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // Merges the entry; the record flag after.
  int merge(const std::string& name, int mode = yv::merge::kQuiet, int flag = -90, double sx = 1,
            double sy = 1) {
    position(name);
    int skip = 0, penMap = 0, keep = 0;
    double sz = 1, dx = 0, dy = 0, dz = 0, a1 = 0, a2 = 0, a3 = 0, factor = 0;
    Merge_Drawing_File(mode, flag, sx, sy, sz, dx, dy, dz, a1, a2, a3, factor, skip, penMap, keep);
    Close_Store(-1);
    return flag == yv::merge::kFailed ? flag : 0;
  }
  static std::size_t indexOf(const std::vector<int>& words, int value, std::size_t from = 0) {
    const auto at = std::find(words.begin() + static_cast<long>(from), words.end(), value);
    return static_cast<std::size_t>(at - words.begin());
  }
  // Lines of the text window and of the message window alike.
  static int linesWith(const std::string& text) {
    std::vector<std::string> lines(yv::textWindowLines().begin(), yv::textWindowLines().end());
    for (const std::string& l : yv::shownMessageLines()) lines.push_back(l);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }
  static std::string textOfSymbol(int n) {
    Load_Symbol(n);
    return drawing_fixture::textOf(Current.symbol.rec.w[symbol::kText]);
  }
};

// Where a count of the fixture's full chain stands.
struct Count_At {
  const char* what;
  // The index of the count word in the chain's words.
  std::size_t (*find)(const std::vector<int>& words);
  int hostile;
};

std::size_t layerCountAt(const std::vector<int>& w) {
  // Layer 1 (BASIC) comes first, WALLS 16 words later.
  for (std::size_t j = 1; j + 16 < w.size(); ++j)
    if (w[j] == store::textWord("BASI") && w[j + 16] == store::textWord("WALL")) return j - 1;
  return w.size();
}
std::size_t lineTypeCountAt(const std::vector<int>& w) { return layerCountAt(w) + 1 + 3 * 16; }
std::size_t symbolFileCountAt(const std::vector<int>&) { return 8; }  // settings word 9
std::size_t dimensionPointsAt(const std::vector<int>& w) {
  // Words 0-5 of the dimension: its text lengths (5 and 3) are word 4.
  const auto at = std::find(w.begin(), w.end(), 5 * 10000000 + 3 * 100000);
  return static_cast<std::size_t>(at - w.begin()) - 2;
}

TEST_F(MergeSteps, CountsThatDoNotFitRefuseTheChainWithNothingKept) {
  buildDrawing();
  save("F", true);
  int first = 0;
  const std::vector<int> words = wordsOf("F", first);
  const Count_At counts[] = {
      {"layers", layerCountAt, 9999},
      {"line types", lineTypeCountAt, 1000000},
      {"symbol files", symbolFileCountAt, yv::names::kMaxSymbolFiles + 1},
      {"symbol files below 0", symbolFileCountAt, -1},
      {"dimension points", dimensionPointsAt, 1000},
  };
  // The counts as saved: 3 layers, no line types, 1 dimension point.
  ASSERT_EQ(words[layerCountAt(words)] % 10000, 3);
  ASSERT_EQ(words[lineTypeCountAt(words)], 0);
  ASSERT_EQ(words[dimensionPointsAt(words)], 1);
  for (const Count_At& c : counts) {
    SCOPED_TRACE(c.what);
    const std::size_t k = c.find(words);
    ASSERT_LT(k, words.size());
    patch(first, k, c.hostile);
    freshDrawing();
    point(1000, 1000, 0);
    const Snapshot before = snapshot();
    EXPECT_EQ(merge("F"), yv::merge::kFailed);
    EXPECT_EQ(snapshot(), before);
    patch(first, k, words[static_cast<std::size_t>(k)]);
  }
  // Whole again, the chain is read.
  freshDrawing();
  EXPECT_EQ(merge("F"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kDimensionClass), 1);
}

TEST_F(MergeSteps, TheNamesAChainCarriesAreNeverTakenAsPaths) {
  const int pts[2] = {point(0, 0, 0), point(1, 0, 0)};
  lineOf(pts, 1);
  save("B", true, 101);  // a chain that opens with its names
  int first = 0;
  std::vector<int> words = wordsOf("B", first);
  // The file name: a count of 17 to 64 words and the words, or 16 words.
  const bool counted = words[0] >= 17 && words[0] <= 64;
  const int nameWords = counted ? words[0] : 16;
  const std::size_t from = counted ? 1 : 0;
  // The chain now names a file somewhere else.
  const std::string evil = yv::fixedField("/tmp/evil", static_cast<std::size_t>(4 * nameWords));
  for (int i = 0; i < nameWords; ++i)
    words[from + static_cast<std::size_t>(i)] =
        store::textWord(evil.substr(static_cast<std::size_t>(4 * i), 4));
  ASSERT_GT(writeEntry(path("D.DTA"), "OPENED", words), 0);
  freshDrawing();
  EXPECT_EQ(merge("OPENED", yv::merge::kQuiet, yv::merge::kWithNames), 0);
  EXPECT_EQ(yv::trimmedRight(Current_Drawing_Names.fileName.view()), "^" + path("D.DTA"));
  EXPECT_EQ(yv::trimmedRight(Current_Drawing_Names.nameInStore.view()), "OPENED");
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), 1);
}

TEST_F(MergeSteps, ABadTextLengthEndsTheMergeKeepingWhatWasRead) {
  buildDrawing();
  save("F", true);
  int first = 0;
  const std::vector<int> words = wordsOf("F", first);
  // The text's length word stands 48 words before its text.
  const std::size_t text = indexOf(words, store::textWord("GROU"));
  ASSERT_LT(text, words.size());
  ASSERT_EQ(words[text - 48], 12);
  for (int length : {0, -5}) {
    patch(first, text - 48, length);
    freshDrawing();
    const int before = linesWith("Bad symbol text length");
    EXPECT_EQ(merge("F"), 0) << length;
    EXPECT_EQ(linesWith("Bad symbol text length") - before, 1) << length;
    // Points, lines and curves come before the symbols; nothing after them.
    EXPECT_EQ(Drawing_Counts.highest(kPointClass), 7);
    EXPECT_EQ(Drawing_Counts.highest(kLineClass), 3);
    EXPECT_EQ(Drawing_Counts.highest(kCurveClass), 1);
    EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), 0);
    EXPECT_EQ(Drawing_Counts.highest(kCircleClass), 0);
  }
}

TEST_F(MergeSteps, ASymbolOutsideTheLimitsOrWithoutAPenIsNotKept) {
  buildDrawing();
  save("F", true);
  int first = 0;
  const std::vector<int> words = wordsOf("F", first);
  // The text's words: its length word, then layer, code, words 3-7 and the reals.
  const std::size_t length = indexOf(words, store::textWord("GROU")) - 48;
  ASSERT_EQ(words[length], 12);
  const std::size_t x = length + 8 + (symbol::kPosition - symbol::kHeight);
  const std::size_t style = length + 1 + symbol::kStyle - 1;
  struct Case {
    const char* what;
    std::size_t at;
    std::int32_t a, b;  // the word at and the next
    bool kept;
  } cases[] = {
      {"as saved", x, words[x], words[x + 1], true},
      {"x not a number", x, 0x7ff80000, 0x7ff80000, false},
      {"x beyond the limit", x, 0x7fe00000, 0x7fe00000, false},
      {"pen 64", style, 64, words[style + 1], true},
      {"pen 65", style, 65, words[style + 1], false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    patch(first, c.at, c.a);
    patch(first, c.at + 1, c.b);
    freshDrawing();
    ASSERT_EQ(merge("F"), 0);
    Load_Symbol(1);
    EXPECT_EQ(Current.symbol.rec.w[symbol::kCode] != 0, c.kept);
    patch(first, c.at, words[c.at]);
    patch(first, c.at + 1, words[c.at + 1]);
  }
}

TEST_F(MergeSteps, TextsLongerThanANameComeBackWhole) {
  // A text reference holds up to 511 characters.
  std::string longest;
  for (int i = 0; longest.size() < 511; ++i) longest += std::to_string(i % 10);
  for (std::size_t n : {256u, 257u, 300u, 511u}) symbolWith((1 << 16) | 65, longest.substr(0, n));
  symbolWith(998, "SUB|" + std::string(300, 'E'));  // a name: cut to 256
  save("F", true);
  freshDrawing();
  ASSERT_EQ(merge("F"), 0);
  ASSERT_EQ(Drawing_Counts.highest(kSymbolClass), 5);
  int n = 1;
  for (std::size_t length : {256u, 257u, 300u, 511u})
    EXPECT_EQ(textOfSymbol(n++), longest.substr(0, length)) << length;
  EXPECT_EQ(textOfSymbol(5).size(), 256u);
}

TEST_F(MergeSteps, BitmapsAndUnpackedReferencesGrowAlongTheirOwnAxes) {
  // A bitmap 4 wide and 5 high; a reference symbol of y scale 1 and x
  // scale 1 (words 8 and 18 alike).
  for (int code : {994, 998}) {
    symbolWith(code, code == 994 ? "PHOTO.BMP" : "??BLOCK");
    Load_Symbol(Drawing_Counts.highest(kSymbolClass));
    Current.symbol.rec.setDbl(symbol::kHeight, code == 994 ? 4.0 : 1.0);
    Current.symbol.rec.setDbl(symbol::kWidthRatio, code == 994 ? 5.0 : 1.0);
    Put_Symbol(Drawing_Counts.highest(kSymbolClass));
  }
  save("F", true);
  struct Case {
    int explode;
    double bitmap[2], reference[2];    // words 8 and 18 after
  } cases[] = {{0, {8, 15}, {1, 1}},   // not unpacked: the reference keeps its scales
               {1, {8, 15}, {3, 2}}};  // y scale 3, x scale 2
  for (const Case& c : cases) {
    freshDrawing();
    Explode_Mode.on = c.explode;
    ASSERT_EQ(merge("F", yv::merge::kQuiet, -90, 2, 3), 0);
    for (int n : {1, 2}) {
      Load_Symbol(n);
      const double* want = n == 1 ? c.bitmap : c.reference;
      EXPECT_NEAR(Current.symbol.rec.dbl(symbol::kHeight), want[0], 1e-9) << n << c.explode;
      EXPECT_NEAR(Current.symbol.rec.dbl(symbol::kWidthRatio), want[1], 1e-9) << n << c.explode;
    }
  }
}

TEST_F(MergeSteps, ReferenceTextsOfMissingFilesComeFromTheWorkFolderInExplodeMode) {
  const std::string entry = yv::fixedField("GROUND", 32);
  // A store beside the one read.
  makeStore(path("HERE.DTA"));
  makeStore(path("D.DTA"));
  struct Case {
    std::string text, kept, exploded;  // as written, as read, as read in explode mode
  } cases[] = {
      {"SUB|" + entry, "SUB|GROUND", "SUB.DTA|GROUND"},  // an entry of a store
      {"JOB.DTA|" + entry, "JOB.DTA|GROUND", "JOB.DTA|GROUND"},
      {"PART|" + std::string(32, ' '), "PART|", "PART.DF3|"},  // a part file
      {"HERE|" + entry, "HERE|GROUND", ""},                    // found beside the store: kept
      {"??BLOCK", "??BLOCK", ""},                              // a block of the parts library
  };
  for (const Case& c : cases) symbolWith(998, c.text);
  save("F", true);
  for (int explode : {0, 1}) {
    freshDrawing();
    Explode_Mode.on = explode;
    ASSERT_EQ(merge("F"), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      const std::string expected =
          !explode || c.exploded.empty() ? c.kept : yv::names::workFolder() + c.exploded;
      EXPECT_EQ(yv::trimmedRight(textOfSymbol(static_cast<int>(i) + 1)), expected)
          << c.kept << " explode " << explode;
    }
  }
}

TEST_F(MergeSteps, CodeNineNineNineSymbolsAskOnceForTheDrawing) {
  symbolWith(999, "OLD");
  save("F", true);
  freshDrawing();
  // Cancelled: nothing of the chain is kept.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  EXPECT_EQ(merge("F", 0), yv::merge::kFailed);
  EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), 0);
  EXPECT_EQ(Code_999_Answer.asked, 0);
  EXPECT_EQ(linesWith("Symbols of this kind cannot be shown"), 1);
  // Answered: kept for the drawing, and not asked again.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  EXPECT_EQ(merge("F", 0), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Code_999_Answer.asked, 1);
  EXPECT_EQ(Code_999_Answer.boxes, 1);
  EXPECT_EQ(linesWith("Symbols of this kind cannot be shown"), 2);
  EXPECT_EQ(merge("F", 0), 0);
  EXPECT_EQ(linesWith("Symbols of this kind cannot be shown"), 2);
  EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), 2);
  // A cleared drawing asks again; the quiet merge never asks.
  freshDrawing();
  Forget_Code_999_Answer();
  EXPECT_EQ(merge("F", yv::merge::kQuiet), 0);
  EXPECT_EQ(Code_999_Answer.asked, 0);
  EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), 1);
}

TEST_F(MergeSteps, ADrawingOfANewerVersionIsReadAndSaidToBeSo) {
  const int pts[2] = {point(0, 0, 0), point(1, 0, 0)};
  lineOf(pts, 1);
  save("F", true);
  int first = 0;
  const std::vector<int> words = wordsOf("F", first);
  patch(first, 0, words[0] + 1);
  freshDrawing();
  const int before = yv::drawing::newerVersionWarnings();
  const int shown = linesWith("Drawing made by a newer program version");
  EXPECT_EQ(merge("F"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), 1);
  // Said at most five times in a run.
  const int said = before < 5 ? 1 : 0;
  EXPECT_EQ(yv::drawing::newerVersionWarnings(), before + said);
  EXPECT_EQ(linesWith("Drawing made by a newer program version") - shown, said);
}

TEST_F(MergeSteps, ReferencePointsPickedTwiceAsFarApartDoubleTheTexts) {
  symbolWith((1 << 16) | 65, "DOOR");
  // Reference points 10 apart.
  namespace st = yv::settings;
  Drawing_Counts.w[st::kReferenceCountWord] = 2;
  const double refs[6] = {0, 0, 0, 10, 0, 0};
  for (int i = 0; i < 6; ++i) Drawing_Counts.setReal(st::kRealReferencePoints + i, refs[i]);
  save("F", true);
  freshDrawing();
  point(1000, 1000, 0);  // a drawing with something in it
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  targets.give({{5, 5, false}, {25, 5, false}});  // 20 apart
  EXPECT_EQ(merge("F", 0, 0), 0);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  EXPECT_NEAR(Merge_State.saved.uniformScale, 2.0, 1e-12);
  Load_Symbol(1);
  const auto& r = Current.symbol.rec;
  EXPECT_NEAR(r.dbl(symbol::kHeight), 2 * 2.5, 1e-9);
  EXPECT_NEAR(r.dbl(symbol::kWidthRatio), 2 * 1.0, 1e-9);
  EXPECT_NEAR(r.dbl(symbol::kPosition), 5, 1e-9);
  EXPECT_NEAR(r.dbl(symbol::kPosition + 2), 5, 1e-9);
}

TEST_F(MergeSteps, APictureTemplateShowsThePictureItIsReadFor) {
  symbolWith((1 << 16) | 65, "PHOTO $$JPGFILE_NAME");
  symbolWith((1 << 16) | 65, "TAKEN $$JPGFILE_TIME");
  symbolWith(994, "  FRAME.BMP");
  save("F", true);
  const std::string picture = path("HOLIDAY.JPG");
  { std::ofstream(picture) << "picture"; }
  struct Case {
    std::string pictureFile, name, time, bitmap;
  } cases[] = {{"", "PHOTO $$JPGFILE_NAME", "TAKEN $$JPGFILE_TIME", "FRAME.BMP"},
               {picture, "PHOTO HOLIDAY", "TAKEN ", picture}};
  for (const Case& c : cases) {
    freshDrawing();
    Picture_Template.pictureFile = c.pictureFile;
    EXPECT_EQ(merge("F"), 0);
    Picture_Template = Picture_Template_Record{};
    EXPECT_EQ(yv::trimmedRight(textOfSymbol(1)), c.name);
    // The time the picture was written, as a calendar text.
    const std::string time(yv::trimmedRight(textOfSymbol(2)));
    EXPECT_EQ(time.substr(0, c.time.size()), c.time);
    if (!c.pictureFile.empty()) {
      EXPECT_EQ(time.find("$$"), std::string::npos);
      EXPECT_GT(time.size(), c.time.size() + 20);
    }
    EXPECT_EQ(yv::trimmedRight(textOfSymbol(3)), c.bitmap);
  }
}

TEST_F(MergeSteps, AnInstanceTakesItsDrawingsPenColoursOnlyWhenItShowsItsOwn) {
  struct Device {
    Device() { devicetest::openMemoryDevice(200, 120, 1280); }
    ~Device() { closeg(); }
  } const device;
  constexpr int kSaved = 990050, kBefore = 9900;
  const int pts[2] = {point(0, 0, 0), point(1, 0, 0)};
  lineOf(pts, 1);
  // Pen 3 in the table and on the device.
  const auto penThree = [](int colour) {
    Pen_Colour_Table.colour[2] = colour;
    Define_Pen_Colour(3, colour);
  };
  penThree(kSaved);
  save("F", true);
  struct Case {
    int level, ownColours, colour;
  } cases[] = {{0, 0, kSaved}, {1, 0, kBefore}, {1, 1, kSaved}};
  for (const Case& c : cases) {
    freshDrawing();
    penThree(kBefore);
    Reference_Symbol_State.level = c.level;
    Reference_Read_Flags.ownColours = c.ownColours;
    EXPECT_EQ(merge("F"), 0);
    Reference_Symbol_State.level = 0;
    Reference_Read_Flags.ownColours = 0;
    EXPECT_EQ(Pen_Colour_Table.colour[2], c.colour) << c.level << " " << c.ownColours;
  }
}

}  // namespace
