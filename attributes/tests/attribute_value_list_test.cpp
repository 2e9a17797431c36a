// The attribute value list of a composed drawing: the values of one
// attribute over its sub-drawings, sorted without repeats into a file; the
// refusals, the kinds mask, the end at a missing sub-drawing, the cut at
// 100 values and the database left empty with the composition kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "attributes/attribute_value_list.h"
#include "attributes/composition_check.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/sub_drawing_table.h"
#include "database/tests/entity_makers.h"
#include "files/drawing_chain.h"
#include "files/tests/cleared_drawing.h"
#include "files/tests/composition_fixture.h"
#include "gui/dialog_script.h"

namespace {

using yv::test::makeCircle;
using yv::test::makeCurve;
using yv::test::makePoint;
using namespace yv::value_list;

constexpr const char* kStore = "PLANS.DTA";
// Values are stored and collected under this one number; with two different numbers the collection
// would find nothing.
constexpr int kAttribute = 20;
// Bits of the kinds mask, so they can be joined: 4 | 8 asks for circles and curves together.
constexpr int kCircles = 4, kCurves = 8;
constexpr int kEverything = 1;  // the selection's first method: the whole drawing

// What one sub-drawing holds: circles and curves with these values.
struct Sub_Drawing {
  // A leading '-' marks an entry that compose places but does not save, which makes a missing
  // sub-drawing.
  std::string entry;
  std::vector<std::string> circleValues, curveValues;
};

// True when some line of the text window contains the message's text, trimmed of the padding it
// may carry.
bool shown(int n) {
  const std::string t(yv::trimmedRight(yv::messageText(n)));
  for (const std::string& line : yv::textWindowLines())
    if (line.find(t) != std::string::npos) return true;
  return false;
}

// Builds sub-drawings in a store on disk, places them as a composition and runs the collection on
// it. The database is emptied after each save, because the collection asks the user before it
// touches a drawing that is not empty.
class AttributeValueList : public yv::test::CompositionStore {
 protected:
  void SetUp() override {
    startWithStore("SHEET.DTA");
    makeStore(path(kStore));
  }

  static void put(int cls, int n, const std::string& value) {
    Put_NGA(cls, n, kAttribute, value, static_cast<int>(value.size()));
  }
  // A whole circle: it ends where it starts.
  static int fullCircle(int centre, int start) { return makeCircle(centre, start, start); }
  // Saves the sub-drawing into the store and empties the drawing again.
  void save(const Sub_Drawing& s) {
    yv::test::clearDrawingForFiles();
    // Each entity starts 10 further to the right and reaches 2 at most, so no two of them share a
    // point.
    double x = 0;
    for (const std::string& v : s.circleValues) {
      x += 10;
      put(yv::kCircleClass, fullCircle(makePoint(x, 0), makePoint(x + 2, 0)), v);
    }
    for (const std::string& v : s.curveValues) {
      x += 10;
      put(yv::kCurveClass, makeCurve({makePoint(x, 5), makePoint(x + 1, 6), makePoint(x + 2, 5)}),
          v);
    }
    // The callback writes the drawing into the entry, so the entities must be made before this
    // call and cleared only after it.
    writeEntryWith(path(kStore), s.entry, [] {
      int status = -1;
      Write_Drawing_U(status, 1);
      EXPECT_EQ(status, 0);
    });
    yv::test::clearDrawingForFiles();
  }
  // The composition: the sub-drawings placed in order.
  void compose(const std::vector<Sub_Drawing>& subs) {
    int k = 0;
    for (const Sub_Drawing& s : subs) {
      // An entry marked '-' is not written to the store, but it is still counted and placed below
      // under its name without the mark.
      if (!s.entry.empty() && s.entry[0] != '-') save(s);
      ++k;
      const std::string entry = s.entry[0] == '-' ? s.entry.substr(1) : s.entry;
      yv::test::placeSubDrawing(k, kStore, entry, 0, 1.0, 10.0 * k, 10.0);
    }
    Sub_Drawing_Table.count = k;
    // The sub-drawings name their store without a folder; the home folder is set to the one the
    // store was made in.
    Sub_Drawing_Table.homeFolder = path("");
    yv::composition::markComposition(true);
  }
  // Collects with the user choosing the whole drawing as the selection;
  // the result, and the lines written.
  int collect(int mask, std::vector<std::string>& lines) {
    // The answer is queued before the call, because the collection asks for the selection while it
    // runs. Each call uses up one answer, so it is queued anew every time.
    yv::test::chooseInDialog(kEverything);
    std::string out = yv::fixedField(path("VALUES.TXT"), 256);
    // The result starts at -1, which is neither refusal (0) nor success (1).
    int kinds = mask, attribute = kAttribute, u1 = 0, u2 = 0, result = -1;
    Collect_Attribute_Values(kinds, attribute, out, u1, u2, result);
    lines.clear();
    std::ifstream in(path("VALUES.TXT"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return result;
  }
  // Looks at every class from points to dimensions, so a leftover of a kind the tests never make
  // would be found too.
  static bool databaseEmpty() {
    for (int k = yv::kPointClass; k <= yv::kDimensionClass; ++k)
      if (Drawing_Counts.inUse(k) != 0) return false;
    return true;
  }
};

// Nothing is composed here and no dialog answer is queued: the refusal comes with a message, a
// result of 0 and no file.
TEST_F(AttributeValueList, ADrawingWithoutSubDrawingsHasNothingToList) {
  std::vector<std::string> lines;
  std::string out = yv::fixedField(path("VALUES.TXT"), 256);
  int kinds = kCircles, attribute = kAttribute, u1 = 0, u2 = 0, result = -1;
  Collect_Attribute_Values(kinds, attribute, out, u1, u2, result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(shown(kNothingToList));
  EXPECT_FALSE(std::filesystem::exists(path("VALUES.TXT")));
}

TEST_F(AttributeValueList, ADrawingThatIsNotEmptyIsKeptUnlessTheUserSaysYes) {
  compose({{"GROUND", {"A1"}, {}}});
  // The point is made after compose, whose saves empty the drawing. It is the one entity that
  // makes the database count as not empty.
  makePoint(1, 1);
  yv::test::chooseInDialog(2);  // No
  std::string out = yv::fixedField(path("VALUES.TXT"), 256);
  int kinds = kCircles, attribute = kAttribute, u1 = 0, u2 = 0, result = -1;
  Collect_Attribute_Values(kinds, attribute, out, u1, u2, result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(shown(kNotEmpty));
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), 1) << "the drawing as it was";
  EXPECT_FALSE(std::filesystem::exists(path("VALUES.TXT")));
}

// A9 stands in both sub-drawings and is written once. Numbers behind equal letters sort by size,
// so A9 comes before A10, and "D 7" loses its blank. Each line starts with a blank.
TEST_F(AttributeValueList, ValuesOfTheChosenKindsAreWrittenSortedOnce) {
  compose({{"GROUND", {"B1", "A10", "A9"}, {"C5"}}, {"FIRST", {"A9", "D 7"}, {"C6"}}});
  struct Case {
    int mask;
    std::vector<std::string> lines;
  } cases[] = {
      {kCircles, {" A9", " A10", " B1", " D7"}},  // circles only, numbers by size
      {kCurves, {" C5", " C6"}},
      {kCircles | kCurves, {" A9", " A10", " B1", " C5", " C6", " D7"}},
  };
  // The three masks run on one composition, so each collection has to leave it whole for the next.
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    EXPECT_EQ(collect(c.mask, lines), 1) << c.mask;
    EXPECT_EQ(lines, c.lines) << c.mask;
    EXPECT_TRUE(databaseEmpty()) << c.mask;
    EXPECT_EQ(Sub_Drawing_Table.count, 2) << "the composition stays";
    EXPECT_TRUE(yv::composition::holdsComposition());
  }
}

TEST_F(AttributeValueList, ABlankBetweenLettersAndDigitsKeepsTheEnds) {
  compose({{"GROUND", {"AB 12", "X Y 3", "Q"}, {}}});
  std::vector<std::string> lines;
  EXPECT_EQ(collect(kCircles, lines), 1);
  // Only the leading letters and the closing digits survive: "X Y 3" becomes X3, the Y between the
  // blanks being dropped, while "AB 12" becomes AB12.
  EXPECT_EQ(lines, (std::vector<std::string>{" AB12", " Q", " X3"}));
}

TEST_F(AttributeValueList, AMissingSubDrawingEndsTheCollectionWithWhatWasCollected) {
  // FIRST is really saved in the store, but it comes after the missing entry, so its B2 is not
  // collected. The result is still 1 and the file holds A1.
  compose({{"GROUND", {"A1"}, {}}, {"-GONE", {}, {}}, {"FIRST", {"B2"}, {}}});
  std::vector<std::string> lines;
  EXPECT_EQ(collect(kCircles, lines), 1);
  EXPECT_EQ(lines, (std::vector<std::string>{" A1"}));
  EXPECT_TRUE(databaseEmpty());
}

// The limit of 100 counts values as they are collected, before repeats are removed. Of 120 values
// 100 are kept, and these come down to 60 lines.
TEST_F(AttributeValueList, BeyondAHundredValuesTheListIsCutAndSaysSo) {
  std::vector<std::string> values;
  for (int i = 1; i <= 60; ++i) values.push_back("V" + std::to_string(i));
  compose({{"GROUND", values, {}}, {"FIRST", values, {}}});
  std::vector<std::string> lines;
  EXPECT_EQ(collect(kCircles, lines), 1);
  // 60 values of the first and 40 repeats of the second were kept.
  EXPECT_EQ(lines.size(), 60u);
  EXPECT_TRUE(shown(kListCut));
  EXPECT_TRUE(databaseEmpty());
}

TEST_F(AttributeValueList, TheCompositionOpenObjectsOnlyWhileACollectionHoldsTheDatabase) {
  int objection = -1;
  Check_Composition_Open(objection);
  EXPECT_EQ(objection, 0);
  // The flag is raised by hand to stand for a running collection, and lowered again before a real
  // one is started.
  Attribute_Collection.active = 1;
  Check_Composition_Open(objection);
  EXPECT_EQ(objection, 1);
  Attribute_Collection.active = 0;
  compose({{"GROUND", {"A1"}, {}}});
  std::vector<std::string> lines;
  EXPECT_EQ(collect(kCircles, lines), 1);
  // The same check after a real collection shows that it lowers the flag itself.
  Check_Composition_Open(objection);
  EXPECT_EQ(objection, 0) << "down again after the collection";
}

}  // namespace
