// The listing of a composed drawing: one line per placement with its state,
// and placements whose sub-drawing is gone made inactive.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/sub_drawing_table.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/store_fixture.h"
#include "files/tests/composition_fixture.h"
#include "files/composed_drawing.h"

using namespace yv;
using namespace yv::test;
using namespace yv::composition;

namespace {

// The lines of the latest listing, which both counting functions search; a test must fill it
// before it counts.
std::vector<std::string> listed;

// Compares whole lines apart from blanks at the end, so columns and spacing must match exactly.
int countOf(const std::string& wanted) {
  int n = 0;
  for (const std::string& line : listed)
    if (std::string(yv::trimmedRight(line)) == wanted) ++n;
  return n;
}

int linesHolding(const std::string& part) {
  int n = 0;
  for (const std::string& line : listed)
    if (line.find(part) != std::string::npos) ++n;
  return n;
}

class CompositionList : public CompositionStore {
 protected:
  void SetUp() override {
    startWithStore("P.DTA");
    writeEntry(path("P.DTA"), "GROUND_FLOOR", {1, 2, 3});  // names are stored without blanks
  }
  void place(int k, const std::string& store, const std::string& name, int code, double scale,
             double x, double y) {
    // The count becomes k, so placements have to be added in rising order without gaps.
    placeSubDrawing(k, store, name, code, scale, x, y);
    Sub_Drawing_Table.count = k;
  }
};

TEST_F(CompositionList, EachPlacementIsListedWithItsState) {
  const std::string store = path("P.DTA");
  // A listing shows the store without its .DTA, then a bar and the sub-drawing's name.
  const std::string shortName = path("P|GROUND_FLOOR");
  // The name column has 40 characters. A longer name moves to a line of its own and the lines
  // expected below would not match, so the test folder's path must be short enough.
  ASSERT_LE(shortName.size(), 40u);
  place(1, store, "GROUND_FLOOR", 0, 50.0, 120.0, 80.0);
  // The listing drops the signs of scale and y, giving 2.000 and 150.00, and shows the huge x as
  // 0.00.
  place(2, store, "GROUND_FLOOR", 999, -2.0, 2e10, -150.0);
  place(3, store, "GROUND_FLOOR", -1, 1.0, 0.0, 0.0);
  place(4, store, "NO SUCH PART", 0, 1.0, 5.0, 5.0);
  Sub_Drawing_Table.placements[3].viewCode = 7;
  Sub_Drawing_Table.placements[3].viewName = yv::fixedField("FRONT", kNameChars);
  // The listing also changes the table: it marks missing sub-drawings inactive and fills in first
  // records, so the table checks have to come after it.
  listed = listingLines();
  const std::string pad = yv::fixedField(shortName, 40);
  EXPECT_EQ(countOf(pad + "    50.000    120.00     80.00 ACTIVE"), 1);
  EXPECT_EQ(countOf(pad + "     2.000      0.00    150.00 W-ACTIVE"), 1);
  EXPECT_EQ(countOf(pad + "     1.000      0.00      0.00 W-ACTIVE"), 1);
  EXPECT_EQ(countOf(yv::fixedField(path("P|NO SUCH PART"), 40) +
                    "     1.000      5.00      5.00 INACTIVE"),
            1);
  EXPECT_EQ(linesHolding(std::string(yv::trimmedRight(messageText(3555))) + "   7 (FRONT)"), 1);
  // The notes: a negative scale and y, an own pen table, a missing sub-drawing.
  for (int n : {3384, 1237, 1238, 679})
    EXPECT_EQ(linesHolding(std::string(yv::trimmedRight(messageText(n)))), 1) << n;
  // Inactive is kept as the sign of x, here on the 5.0 of placement 4. The sign bit is tested
  // because it also tells -0.0 from 0.0, which a comparison with zero cannot.
  EXPECT_TRUE(std::signbit(Sub_Drawing_Table.placements[4].values[kOffsetX]));
  EXPECT_EQ(linesHolding("Pen "), 0);  // no pen labels
  EXPECT_EQ(countOf(messageUsed(646) + " 0"), 1);
  EXPECT_GT(Sub_Drawing_Table.placements[1].firstRecord, 0);  // found again by name
}

TEST_F(CompositionList, PenLabelsAndALongNameTakeLinesOfTheirOwn) {
  Sub_Drawing_Table.penLabelCount = 2;
  Sub_Drawing_Table.penLabels[1] = yv::fixedField("WALLS", 12);
  Sub_Drawing_Table.penLabels[2] = yv::fixedField("DOORS", 12);
  // Sixty letters alone exceed the 40 columns, however short the folder is.
  const std::string longStore = path(std::string(60, 'L') + ".DTA");
  place(1, longStore, "GONE", 0, 1.0, 1.0, 1.0);
  listed = listingLines();
  EXPECT_EQ(countOf("Pen  1 = WALLS"), 1);
  EXPECT_EQ(countOf("Pen  2 = DOORS"), 1);
  EXPECT_EQ(countOf(path(std::string(60, 'L') + "|GONE").substr(0, 64)),
            1);  // the first 64 characters
  // After the long name's own line the values follow with the name column blank. The store was not
  // made, so the state is INACTIVE.
  EXPECT_EQ(countOf(std::string(40, ' ') + "     1.000      1.00      1.00 INACTIVE"), 1);
}

}  // namespace
