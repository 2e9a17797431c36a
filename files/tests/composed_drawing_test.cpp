// A composed drawing as the chain of a drawings-directory entry: the exact
// words, the round trip through the File commands, older chains and
// refused ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/pen_maps.h"
#include "database/records.h"
#include "database/sub_drawing_table.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/store_fixture.h"
#include "files/tests/composition_fixture.h"
#include "files/composed_drawing.h"

using namespace yv;
using namespace yv::test;
using namespace yv::composition;

namespace {

std::int32_t tw(const std::string& four) { return yv::store::textWord(four); }

// Chain words written by hand.
struct Words {
  std::vector<int> v;
  void word(int w) { v.push_back(w); }
  // The text is padded with blanks to n words of four characters, so "A3" in one word is stored as
  // "A3  ".
  void text(const std::string& t, int n) {
    const std::string f = yv::fixedField(t, static_cast<std::size_t>(4 * n));
    for (int i = 0; i < n; ++i) word(tw(f.substr(static_cast<std::size_t>(4 * i), 4)));
  }
  // A double takes two words, the high half first unless told otherwise: 1.0 is 0x3ff00000 and
  // then 0. Copying the bytes keeps the exact bit pattern, which the word comparisons depend on.
  void real(double d, bool highFirst = true) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    const int hi = static_cast<int>(bits >> 32), lo = static_cast<int>(bits & 0xffffffffu);
    word(highFirst ? hi : lo);
    word(highFirst ? lo : hi);
  }
  // The older chains hold their reals in one word each, as single precision.
  void single(float f) {
    std::int32_t w;
    std::memcpy(&w, &f, 4);
    word(w);
  }
};

// The catalogue text is trimmed because a message may be padded at its end, and it is looked for
// anywhere within a line.
bool shown(int n) {
  const std::string t(yv::trimmedRight(messageText(n)));
  for (const std::string& line : textWindowLines())
    if (line.find(t) != std::string::npos) return true;
  return false;
}

// Get_Sub_Drawing_Pen_Map fills a plain array, so the vector has to have its full length before
// the call.
std::vector<int> penMap(int k) {
  std::vector<int> m(yv::pen_maps::kPens);
  Get_Sub_Drawing_Pen_Map(k, m.data());
  return m;
}

void place(int k, const std::string& path, const std::string& name, int code, double scale,
           double x, double y, int view = 0, const std::string& viewName = "") {
  placeSubDrawing(k, path, name, code, scale, x, y, view, viewName);
}

// All entries live in C.DTA, in its drawings directory. Tests write a chain either word by word or
// through writeChain, and read it back through readChain or as raw words, so writer and reader can
// be checked apart from each other.
class ComposedDrawing : public CompositionStore {
 protected:
  void SetUp() override { startWithStore("C.DTA"); }
  void TearDown() override {
    // The composition mark is global, so it is taken off before the next test starts.
    markComposition(false);
    CompositionStore::TearDown();
  }
  // Writes words into the drawings entry of that name.
  void writeDrawingEntry(const std::string& name, const std::vector<int>& words) {
    // These words bypass writeChain, which lets a test store older layouts and broken chains.
    writeEntry(path("C.DTA"), name, words, kDrawingsDirectory);
    ASSERT_EQ(Store_Io_Error, 0);
  }
  // Writes the table into the drawings entry of that name.
  void saveTable(const std::string& name) {
    writeEntryWith(
        path("C.DTA"), name, [] { writeChain(); }, kDrawingsDirectory);
    ASSERT_EQ(Store_Io_Error, 0);
  }
  // Reads the drawings entry of that name.
  int readDrawingEntry(const std::string& name) {
    // positionAtEntry leaves the store open at the entry, and readChain reads on from there; the
    // store must therefore be closed afterwards, whatever the result. A result of 0 means read and
    // 1 means refused.
    EXPECT_GT(positionAtEntry(path("C.DTA"), name, kDrawingsDirectory), 0);
    const int result = readChain();
    Close_Store(-1);
    return result;
  }
  // The words of the drawings entry (count words).
  std::vector<int> entryWords(const std::string& name, int count) {
    return readEntry(path("C.DTA"), name, count, kDrawingsDirectory);
  }
};

TEST_F(ComposedDrawing, TheChainHoldsTheWordsOfTheLayout) {
  Sub_Drawing_Table.paperCode = "A3  ";
  Sub_Drawing_Table.sheetWidth = 420.0;
  Sub_Drawing_Table.sheetHeight = 297.0;
  Sub_Drawing_Table.count = 1;
  // The view code and the placement code share one word: view 2 and code 3 become 2 * 100000 + 3 =
  // 200003, expected below.
  place(1, "/D/PLANS.DTA", "GROUND FLOOR", 3, 50.0, 120.0, -80.0, 2, "FRONT");
  Sub_Drawing_Table.penLabelCount = 1;
  Sub_Drawing_Table.penLabels[1] = yv::fixedField("NORTH", 12);
  saveTable("SHEET");

  Words e;
  e.word(970);
  e.text("A3", 1);
  e.real(420.0);
  e.real(297.0);
  e.word(1);
  e.word(1);
  // The path length is counted in words and stored negative; 16 words hold 64 characters.
  e.word(-16);
  e.text("/D/PLANS.DTA", 16);
  // The body of a placement has room for the first two words of the view name and of the name.
  // What is left of both follows at the end of the chain.
  e.text("FRONT", 2);
  e.text("GROUND F", 2);
  e.word(200003);
  e.real(50.0);
  e.real(120.0);
  e.real(-80.0);
  e.text("NORTH", 3);
  // Twelve more words follow: six for the view name and six for the name, the rest of their 32
  // characters.
  e.word(12);
  const std::string view = yv::fixedField("FRONT", 32), name = yv::fixedField("GROUND FLOOR", 32);
  // Words 0 and 1 are already in the body, so the loop starts at 2, view before name. For "GROUND
  // FLOOR" the first name word here is "LOOR".
  for (int i = 2; i < 8; ++i) {
    e.word(tw(view.substr(static_cast<std::size_t>(4 * i), 4)));
    e.word(tw(name.substr(static_cast<std::size_t>(4 * i), 4)));
  }
  const std::vector<int> got = entryWords("SHEET", static_cast<int>(e.v.size()));
  for (std::size_t i = 0; i < e.v.size(); ++i) EXPECT_EQ(got[i], e.v[i]) << "word " << i;
}

TEST_F(ComposedDrawing, EveryPlacementComesBackAsItWasSaved) {
  Sub_Drawing_Table.paperCode = "A1  ";
  Sub_Drawing_Table.sheetWidth = 841.0;
  Sub_Drawing_Table.sheetHeight = 594.0;
  Sub_Drawing_Table.count = 3;
  // The paths cover the three lengths a chain uses. 12 characters fit 16 words, these 89 need 32
  // words, and the 192 of the next path need 64 words.
  const std::string longPath = "/projects/" + std::string(70, 'x') + "/SITE.DTA";  // 32 words
  const std::string longest = "/" + std::string(180, 'y') + "/DETAIL.DTA";         // 64 words
  place(1, "/D/PLANS.DTA", "GROUND FLOOR", 0, 50.0, 120.0, 80.0);
  place(2, longPath, "SECTION A-A WITH A LONG NAME", 1002, -20.0, -15.5, 7.25, 4, "SECTION VIEW");
  // View 30 is the highest a chain may hold, as 31 is refused further down. Code 999 is 1000 - 1,
  // the code -1 with a pen table of its own.
  place(3, longest, "DETAIL", 999, 5.0, 300.0, -40.0, 30, "D");
  int own[yv::pen_maps::kPens];
  // Every third pen gets -1 and the others run backwards: pens 0 to 3 become -1, 62, 61, -1. A map
  // that was lost or shifted by one would differ from it.
  for (int p = 0; p < yv::pen_maps::kPens; ++p) own[p] = p % 3 == 0 ? -1 : 63 - p;
  Put_Sub_Drawing_Pen_Map(2, own);
  Put_Sub_Drawing_Pen_Map(3, own);
  // Fourteen labels are the most a chain takes; fifteen are refused further down.
  Sub_Drawing_Table.penLabelCount = 14;
  for (int j = 1; j <= 14; ++j)
    Sub_Drawing_Table.penLabels[j] = yv::fixedField("PEN " + std::to_string(j), 12);
  // The copy is taken by value before the table is reset, so it still holds what was saved.
  const Sub_Drawing_Table_Record saved = Sub_Drawing_Table;
  saveTable("SHEET");

  resetTable();
  ASSERT_EQ(readDrawingEntry("SHEET"), 0);
  const Sub_Drawing_Table_Record& t = Sub_Drawing_Table;
  EXPECT_EQ(t.paperCode, "A1  ");
  EXPECT_EQ(t.sheetWidth, 841.0);
  EXPECT_EQ(t.sheetHeight, 594.0);
  ASSERT_EQ(t.count, 3);
  for (int k = 1; k <= 3; ++k) {
    const Sub_Drawing_Placement &a = saved.placements[k], &b = t.placements[k];
    EXPECT_EQ(b.storePath, a.storePath) << k;
    EXPECT_EQ(b.name, a.name) << k;
    EXPECT_EQ(b.placementCode, a.placementCode) << k;
    EXPECT_EQ(b.viewCode, a.viewCode) << k;
    EXPECT_EQ(b.viewName, a.viewName) << k;
    for (int i = 0; i < kValues; ++i) EXPECT_EQ(b.values[i], a.values[i]) << k << " " << i;
  }
  std::vector<int> identity(yv::pen_maps::kPens), mapped(own, own + yv::pen_maps::kPens);
  // Placement 1 has no pen table of its own, so after reading each of its pens has to stand for
  // itself.
  for (int p = 0; p < yv::pen_maps::kPens; ++p) identity[p] = p;
  EXPECT_EQ(penMap(1), identity);
  EXPECT_EQ(penMap(2), mapped);
  EXPECT_EQ(penMap(3), mapped);
  EXPECT_EQ(t.penLabelCount, 14);
  for (int j = 1; j <= 14; ++j) EXPECT_EQ(t.penLabels[j], saved.penLabels[j]) << j;
}

// Chains of older versions, written by hand.
struct OldChain {
  const char* what;
  Words words;
  double width, height, scale;
  std::string path, name, viewName;
  int viewCode;
};

// Builds one of three older layouts with the values its reading should give. The first word tells
// them apart: 510, 500, or the paper code itself. For any other lead the text "A2  " comes first
// and no version number is written.
OldChain olderChain(int lead) {
  OldChain c{"", {}, 594.0, 420.0, 25.0, "/D/OLD.DTA", "", "", 0};
  Words& w = c.words;
  if (lead == 510) {
    c.what = "510: doubles low half first";
    w.word(510);
    w.text("A2", 1);
    w.real(594.0, false);
    w.real(420.0, false);
    w.word(1);
    w.word(0);
    w.word(-16);
    w.text(c.path, 16);
    w.text("SIDE ELE", 2);
    w.text("WALLS AN", 2);
    // View 3 and code 2 in one word, 3 * 100000 + 2.
    w.word(300002);
    w.real(25.0, false);
    w.real(10.0, false);
    w.real(20.0, false);
    w.word(12);  // the further name words, view and name alternating
    const char* rest[6][2] = {{"VATI", "D DO"}, {"ON", "ORS"}, {"", ""},
                              {"", ""},         {"", ""},      {"", ""}};
    for (const auto& r : rest) {
      w.text(r[0], 1);
      w.text(r[1], 1);
    }
    c.name = "WALLS AND DOORS";
    c.viewName = "SIDE ELEVATION";
    c.viewCode = 3;
  } else if (lead == 500) {
    c.what = "500: the code follows, single reals, no view words";
    w.word(500);
    w.text("A2", 1);
    w.single(594.0f);
    w.single(420.0f);
    w.word(1);
    w.word(0);
    // The path length is positive here, and no view name words follow the path, unlike the layouts
    // with -16.
    w.word(16);
    w.text(c.path, 16);
    w.text("ROOF", 2);
    w.word(-1);
    w.single(25.0f);
    w.single(10.0f);
    w.single(20.0f);
    c.name = "ROOF";
  } else {
    c.what = "the paper code first, a short fixed path, no further names";
    w.text("A2", 1);
    w.single(594.0f);
    w.single(420.0f);
    w.word(1);
    w.word(0);
    // In this layout the path has ten words, which is 40 characters.
    w.word(10);
    w.text("/D/OLD.DTA", 10);
    w.text("PLAN", 2);
    w.word(0);
    w.single(25.0f);
    w.single(10.0f);
    w.single(20.0f);
    c.name = "PLAN";
  }
  return c;
}

TEST_F(ComposedDrawing, OlderChainsAreRead) {
  for (int lead : {510, 500, 0}) {
    OldChain c = olderChain(lead);
    writeDrawingEntry("OLD" + std::to_string(lead), c.words.v);
    resetTable();
    ASSERT_EQ(readDrawingEntry("OLD" + std::to_string(lead)), 0) << c.what;
    const Sub_Drawing_Table_Record& t = Sub_Drawing_Table;
    EXPECT_EQ(t.paperCode, "A2  ") << c.what;
    // Exact comparison works for the single reals too, because 594, 420, 25, 10 and 20 have no
    // rounding error in single precision. A value such as 0.1 would need a tolerance.
    EXPECT_EQ(t.sheetWidth, c.width) << c.what;
    EXPECT_EQ(t.sheetHeight, c.height) << c.what;
    ASSERT_EQ(t.count, 1) << c.what;
    const Sub_Drawing_Placement& p = t.placements[1];
    EXPECT_EQ(std::string(yv::trimmedRight(p.storePath)), c.path) << c.what;
    EXPECT_EQ(std::string(yv::trimmedRight(p.name)), c.name) << c.what;
    EXPECT_EQ(std::string(yv::trimmedRight(p.viewName)), c.viewName) << c.what;
    EXPECT_EQ(p.viewCode, c.viewCode) << c.what;
    EXPECT_EQ(p.values[kScale], c.scale) << c.what;
    EXPECT_EQ(p.values[kOffsetX], 10.0) << c.what;
    EXPECT_EQ(p.values[kOffsetY], 20.0) << c.what;
  }
}

// A good chain with one word replaced, or cut short.
struct BadCase {
  const char* what;
  int at;  // the word replaced (0-based), -1 none
  int value;
  int keep;  // words kept, -1 all
};

// Each case spoils one thing in a chain that is otherwise good. A refusal has to come before
// anything is stored, so the paper code, the count, the placement and its pens are all checked for
// their old values.
TEST_F(ComposedDrawing, ABadChainIsRefusedAndChangesNothing) {
  Words good;
  good.word(970);
  good.text("A4", 1);
  good.real(297.0);
  good.real(210.0);
  good.word(1);    // 6: count
  good.word(1);    // 7: labels
  good.word(-16);  // 8: path words
  good.text("/D/A.DTA", 16);
  good.text("", 2);
  good.text("PART", 2);
  // A code from 1000 upwards brings 64 pen words after the three reals; 1001 is code 1 with its
  // own pens.
  good.word(1001);  // 29: placement word
  good.real(1.0);
  good.real(0.0);
  good.real(0.0);
  // Word 40 is therefore pen 4, and the 64 put there lies just above the valid 0 to 63.
  for (int p = 0; p < 64; ++p) good.word(p);  // 36..99: pens
  // The chain ends here without further name words. It is still read, as the end of the test
  // shows.
  good.text("LABEL", 3);
  const BadCase cases[] = {
      {"31 placements", 6, 31, -1},
      {"a negative count", 6, -1, -1},
      {"15 pen labels", 7, 15, -1},
      {"a path of 20 words", 8, -20, -1},
      {"a view code of 31", 29, 31 * 100000 + 1001, -1},
      {"a pen of 64", 40, 64, -1},
      {"a sheet width that is not a number", 2, 0x7ff80000, -1},
      {"a chain cut after its counts", -1, 0, 8},
      {"a chain cut inside its pens", -1, 0, 60},
  };
  for (const BadCase& c : cases) {
    std::vector<int> w = good.v;
    if (c.at >= 0) w[static_cast<std::size_t>(c.at)] = c.value;
    // Eight words end right after the label count, before the path length. Sixty words end after
    // 24 of the 64 pens.
    if (c.keep >= 0) w.resize(static_cast<std::size_t>(c.keep));
    writeDrawingEntry("BAD", w);
    resetTable();
    Sub_Drawing_Table.paperCode = "KEEP";
    Sub_Drawing_Table.count = 2;
    place(1, "/D/KEPT.DTA", "KEPT", 1000, 2.0, 3.0, 4.0);
    int own[64];
    // All pens map to 1, while the chain maps each pen to itself, so even a partly copied pen
    // table would show.
    for (int p = 0; p < 64; ++p) own[p] = 1;
    Put_Sub_Drawing_Pen_Map(1, own);
    const Sub_Drawing_Table_Record before = Sub_Drawing_Table;
    clearTextWindowLines();
    EXPECT_EQ(readDrawingEntry("BAD"), 1) << c.what;
    EXPECT_EQ(Sub_Drawing_Table.paperCode, "KEEP") << c.what;
    EXPECT_EQ(Sub_Drawing_Table.count, 2) << c.what;
    EXPECT_EQ(Sub_Drawing_Table.placements[1].name, before.placements[1].name) << c.what;
    EXPECT_EQ(penMap(1), std::vector<int>(64, 1)) << c.what;
    EXPECT_TRUE(shown(kUnreadableMessage)) << c.what;
  }
  writeDrawingEntry("BAD", good.v);  // the good chain itself is read
  EXPECT_EQ(readDrawingEntry("BAD"), 0);
  EXPECT_EQ(Sub_Drawing_Table.paperCode, "A4  ");
}

// A composed drawing over several records whose link word leads back into
// its own chain, or past the end of the store, is refused like any chain
// that cannot be read, and the table stays as it was.
TEST_F(ComposedDrawing, AChainWhoseLinkLoopsOrLeavesTheStoreIsRefused) {
  // A placement with its own pens takes 92 words (1 + 16 + 2 + 2 + 1 + 6 + 64), so five of them
  // need 460 and the chain spreads over several records. The links changed below are in its second
  // and third record.
  for (int k = 1; k <= 5; ++k) {
    place(k, "/D/PART.DTA", "PART" + std::to_string(k), 1000, 1.0, k, k);
    setOwnPens(k, true);
  }
  // place() leaves the count alone, so it has to be set before saving.
  Sub_Drawing_Table.count = 5;
  Sub_Drawing_Table.paperCode = "A3  ";
  saveTable("LONG");
  const int first = positionAtEntry(path("C.DTA"), "LONG", kDrawingsDirectory);
  // The store is closed before its file is changed directly underneath it.
  Close_Store(-1);
  ASSERT_GT(first, 0);
  struct Link {
    const char* what;
    int record, link;  // of the chain, from 0; the link word it gets
  } const links[] = {{"to its own first record", 2, first},
                     {"to itself", 1, first + 1},
                     {"past the end of the store", 1, 1 << 24}};
  for (const Link& l : links) {
    SCOPED_TRACE(l.what);
    // The right link is kept and put back after each case, so that one link at a time is wrong.
    const std::int32_t good = fileWord(bytesOf(path("C.DTA")), first + l.record, 128);
    putFileWord(path("C.DTA"), first + l.record, 128, l.link);
    resetTable();
    Sub_Drawing_Table.paperCode = "KEEP";
    clearTextWindowLines();
    EXPECT_EQ(readDrawingEntry("LONG"), 1);
    EXPECT_EQ(Sub_Drawing_Table.paperCode, "KEEP");
    EXPECT_EQ(Sub_Drawing_Table.count, 0);
    EXPECT_TRUE(shown(kUnreadableMessage));
    putFileWord(path("C.DTA"), first + l.record, 128, good);
  }
  // With the links restored the same chain is read in full, which shows that the refusals came
  // from the links.
  resetTable();
  EXPECT_EQ(readDrawingEntry("LONG"), 0);
  EXPECT_EQ(Sub_Drawing_Table.count, 5);
}

TEST_F(ComposedDrawing, SavingAndOpeningGoThroughTheDrawingsDirectory) {
  markComposition(true);
  Sub_Drawing_Table.paperCode = "A3  ";
  Sub_Drawing_Table.sheetWidth = 420.0;
  Sub_Drawing_Table.sheetHeight = 297.0;
  Sub_Drawing_Table.count = 1;
  // The sub-drawing must exist in the store, because opening lists the composition and a placement
  // whose sub-drawing is gone becomes inactive.
  writeEntry(path("C.DTA"), "GROUND_FLOOR", {1});  // the sub-drawing placed
  place(1, path("C.DTA"), "GROUND_FLOOR", 0, 50.0, 120.0, 80.0);
  // The answers are queued in the order in which saving asks its questions; one answer too few or
  // too many would shift the others.
  yv::test::answerInDialog(path("C.DTA"));        // the store
  yv::test::clickInDialog(yv::prompt_form::kOk);  // write into it: yes
  yv::test::chooseInDialog(1);                    // the first (free) drawing entry
  yv::test::answerInDialog("SHEET ONE");          // its name
  Save_Composed_Drawing();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(shown(kSavedMessage));
  // The sub-drawings directory holds only the sub-drawing: the drawing is
  // entry 1 of the drawings directory.
  Store_File_State.writeIntent = 0;
  int st = 0;
  Open_Store(yv::fixedField(path("C.DTA"), 256), 1, st);
  EXPECT_GT(Store_Index.at(yv::store::kRowFirstRecordSub, 1), 0);
  EXPECT_EQ(Store_Index.at(yv::store::kRowFirstRecordSub, 2), 0);
  EXPECT_GT(Store_Index.at(yv::store::kRowFirstRecordDrw, 1), 0);
  std::string name;
  Get_Entry_Name(1, name, 2);
  // The blank typed in the name is stored as an underscore.
  EXPECT_EQ(std::string(yv::trimmedRight(name)), "SHEET_ONE");
  Close_Store(-1);

  // The table and the mark are both cleared, so that opening has to bring back each of them.
  resetTable();
  markComposition(false);
  clearTextWindowLines();
  yv::test::answerInDialog(path("C.DTA"));
  yv::test::chooseInDialog(1);
  Open_Composed_Drawing(0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(shown(kLoadedMessage));
  EXPECT_TRUE(holdsComposition());
  EXPECT_EQ(Sub_Drawing_Table.count, 1);
  EXPECT_EQ(std::string(yv::trimmedRight(Sub_Drawing_Table.placements[1].name)), "GROUND_FLOOR");
  // The listing found the sub-drawing in its store: the placement stays active.
  EXPECT_EQ(Sub_Drawing_Table.placements[1].values[kOffsetX], 120.0);
}

TEST_F(ComposedDrawing, NothingIsSavedWithoutPlacementsNorOpenedOverADrawing) {
  // Both states are tried: a composition without placements is refused just like a drawing that is
  // no composition.
  for (bool holds : {false, true}) {
    markComposition(holds);
    Sub_Drawing_Table.count = 0;
    clearTextWindowLines();
    Save_Composed_Drawing();
    EXPECT_TRUE(shown(kNothingToSave)) << holds;
  }
  markComposition(false);
  // One point in use is enough to make the drawing count as not empty.
  Drawing_Counts.highest(kPointClass) = 1;
  Drawing_Counts.inUse(kPointClass) = 1;
  clearTextWindowLines();
  yv::test::answerInDialog(path("C.DTA"));
  // An answer is queued and the steps are counted before the call. If opening asked for the store,
  // it would use up that answer and the count would fall.
  const int unasked = yv::test::dialogStepsLeft();
  Open_Composed_Drawing(0);
  EXPECT_TRUE(shown(kNotEmptyMessage));
  EXPECT_EQ(yv::test::dialogStepsLeft(), unasked);  // the store was never asked for
  EXPECT_FALSE(holdsComposition());
}

}  // namespace
