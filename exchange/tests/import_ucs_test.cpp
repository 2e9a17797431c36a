// The drawing's user coordinate systems handed over one by one and kept as
// stored local axes: names, origins and unit axes, the slots taken, the
// 31st dropped and a degenerate one ending the step.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/bridge.h"
#include "display/stored_views.h"
#include "exchange/dxf_header_step.h"
#include "exchange/import_ucs.h"
#include "exchange/tests/reader_fixture.h"
#include "exchange/xref_list.h"
#include "geometry/view_records.h"

namespace {

// The axes go into the drawing exactly as given here, neither made unit length nor squared up, so
// a case can feed in lengths such as 2 or 5 and directions from which no axes can be built.
struct Test_Ucs {
  std::string name;
  double origin[3];
  double x[3];
  double y[3];
};

// Seventeen significant digits bring a double back unchanged from its text, so the exact
// comparisons below hold and extremes such as 1e-30 and 1e308 reach the reader as meant.
std::string real(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The drawing of the reader fixture with a UCS table of these records.
std::string drawingWithUcs(const std::vector<Test_Ucs>& table) {
  namespace t = yv::test;
  std::string ucs = t::groups({{0, "TABLE"}, {2, "UCS"}, {70, std::to_string(table.size())}});
  for (const Test_Ucs& u : table) {
    ucs += t::groups({{0, "UCS"}, {2, u.name}, {70, "0"}});
    // The group code is the point's base plus ten for each coordinate: the origin goes out as 10,
    // 20, 30, the x direction as 11, 21, 31 and the y direction as 12, 22, 32.
    for (int axis = 0; axis < 3; ++axis) ucs += t::groups({{10 + 10 * axis, real(u.origin[axis])}});
    for (int axis = 0; axis < 3; ++axis) ucs += t::groups({{11 + 10 * axis, real(u.x[axis])}});
    for (int axis = 0; axis < 3; ++axis) ucs += t::groups({{12 + 10 * axis, real(u.y[axis])}});
  }
  ucs += t::groups({{0, "ENDTAB"}});
  std::string text = t::drawing("");
  // The table has to land inside the TABLES section, so the search is for the ENDSEC that is
  // followed directly by the BLOCKS section; a bare ENDSEC could match the end of an earlier
  // section. If the fixture's drawing ever loses this sequence, find returns npos and the insert
  // throws std::out_of_range.
  const std::string tablesEnd = t::groups({{0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}});
  const std::size_t at = text.find(tablesEnd);
  text.insert(at, ucs);
  return text;
}

// Axes parallel to the world's, so that only the name and the x of the origin tell one record from
// another.
Test_Ucs plain(const std::string& name, double ox = 0) {
  return {name, {ox, 0, 0}, {1, 0, 0}, {0, 1, 0}};
}

// Slots count from 1. The trailing blanks are trimmed, so a slot without a name compares equal to
// "".
std::string slotName(int slot) {
  return std::string(yv::trimmedRight(Stored_Axes_Names.names[slot].str()));
}

// Column j of the stored matrix (j 3 the origin).
void expectColumn(int slot, int column, double a, double b, double c) {
  // The names are indexed by the slot itself but the matrices by slot - 1. A matrix lies row by
  // row, four values to a row, so column 3 of slot 1 is m[3], m[7] and m[11] of storedAxes[0].
  const double* m = Local_Axes_State.storedAxes[slot - 1];
  EXPECT_NEAR(m[column], a, 1e-12) << "slot " << slot << " column " << column;
  EXPECT_NEAR(m[4 + column], b, 1e-12) << "slot " << slot << " column " << column;
  EXPECT_NEAR(m[8 + column], c, 1e-12) << "slot " << slot << " column " << column;
}

class ImportUcs : public yv::test::ReaderTest {
 protected:
  // The position in the UCS walk and the stored axes are both global and outlive a test, so each
  // test starts by clearing them; otherwise slots named by the test before would count as taken.
  void SetUp() override {
    ReaderTest::SetUp();
    rdwg_ucs_reset();
    yv::clearStoredAxes();
  }
};

TEST_F(ImportUcs, EachUcsIsHandedOverWithItsValuesAndWhetherMoreFollow) {
  open(drawingWithUcs({{"FRONT", {1, 2, 3}, {2, 0, 0}, {0, 0, 5}}, plain("SIDE", 7)}));
  std::string name;
  int length = 0, more = 0, status = 0;
  double origin[3], x[3], y[3];
  rdwg_next_ucs(name, length, origin, x, y, more, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name, "FRONT");
  EXPECT_EQ(length, 5);
  EXPECT_EQ(more, 1);
  // At this level the directions are still the file's own: x keeps its length of 2 and y its
  // length of 5. Only Dxf_Axes turns them into unit axes.
  EXPECT_EQ(origin[1], 2.0);
  EXPECT_EQ(x[0], 2.0);
  EXPECT_EQ(y[2], 5.0);
  rdwg_next_ucs(name, length, origin, x, y, more, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name, "SIDE");
  EXPECT_EQ(origin[0], 7.0);
  EXPECT_EQ(more, 0);
  // The second record already said that none follow; a further call answers with kNoUcs instead of
  // handing the last record out again.
  rdwg_next_ucs(name, length, origin, x, y, more, status);
  EXPECT_EQ(status, yv::xref_list::kNoUcs);
  // Asked again, the walk starts over rather than staying at the end.
  rdwg_next_ucs(name, length, origin, x, y, more, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name, "FRONT");
}

TEST_F(ImportUcs, ADrawingWithoutUcsGivesMinusFourAtOnce) {
  open(yv::test::drawing(""));
  std::string name;
  int length = 0, status = 0;
  double origin[3], x[3], y[3];
  Get_Dwg_Ucs(name, length, origin, x, y, status);
  EXPECT_EQ(status, yv::xref_list::kNoUcs);
  // With nothing to read, the step must leave the names as the set-up cleared them, so the highest
  // slot stays 0.
  Dxf_Axes();
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 0);
}

TEST_F(ImportUcs, ALongNameIsCutToThirtyTwoCharactersAndPaddedByTheBridge) {
  open(drawingWithUcs({plain(std::string(1000, 'N'))}));
  std::string name;
  int length = 0, status = 0;
  double origin[3], x[3], y[3];
  Get_Dwg_Ucs(name, length, origin, x, y, status);
  EXPECT_EQ(status, 0);
  // The length belongs to the name as cut, 32, not to the 1000 characters in the file.
  EXPECT_EQ(length, 32);
  EXPECT_EQ(name, std::string(32, 'N'));
}

TEST_F(ImportUcs, AUcsBecomesUnitAxesAtItsOriginUnderItsName) {
  // x (2, 0, 0) with y towards (0, 0, 5): x (1, 0, 0), z = x × y (0, -1, 0),
  // y = z × x (0, 0, 1).
  open(drawingWithUcs(
      {{"FRONT", {1, 2, 3}, {2, 0, 0}, {0, 0, 5}}, {"SLANT", {0, 0, 0}, {3, 4, 0}, {-1, 1, 0}}}));
  Dxf_Axes();
  EXPECT_EQ(slotName(1), "FRONT");
  expectColumn(1, 0, 1, 0, 0);
  expectColumn(1, 1, 0, 0, 1);
  expectColumn(1, 2, 0, -1, 0);
  expectColumn(1, 3, 1, 2, 3);
  // A y direction not at right angles to x is made so.
  EXPECT_EQ(slotName(2), "SLANT");
  // x is (3, 4, 0) / 5 = (0.6, 0.8, 0). Its cross product with (-1, 1, 0) is (0, 0, 1.4), which
  // gives z (0, 0, 1), and z × x is (-0.8, 0.6, 0). The x direction is therefore kept and y is the
  // one that gives way.
  expectColumn(2, 0, 0.6, 0.8, 0);
  expectColumn(2, 1, -0.8, 0.6, 0);
  expectColumn(2, 2, 0, 0, 1);
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 2);
}

TEST_F(ImportUcs, TheFirstFreeSlotsAreTakenAndNamedSlotsKept) {
  // Slots 1 and 3 are in use because they have names, so the three systems of the file must go
  // round them: A into 2, B into 4 and C into 5.
  Stored_Axes_Names.names[1].set("MINE");
  Stored_Axes_Names.names[3].set("OURS");
  Stored_Axes_Names.highestSlot = 3;
  open(drawingWithUcs({plain("A", 1), plain("B", 2), plain("C", 3)}));
  Dxf_Axes();
  // The empty first entry stands for index 0, so that the index is the slot number.
  const char* expected[] = {"", "MINE", "A", "OURS", "B", "C"};
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(slotName(slot), expected[slot]) << slot;
  // Each origin's x is the number given to plain, which shows that the matrix went to the same
  // slot as the name: 1 for A in slot 2, 3 for C in slot 5.
  expectColumn(2, 3, 1, 0, 0);
  expectColumn(5, 3, 3, 0, 0);
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 5);
}

TEST_F(ImportUcs, TheThirtyFirstUcsFindsNoSlotAndIsDropped) {
  std::vector<Test_Ucs> table;
  // The origin's x equals the number in the name, so slot 30 can be checked for U30's matrix as
  // well as for its name.
  for (int i = 1; i <= 31; ++i) table.push_back(plain("U" + std::to_string(i), i));
  open(drawingWithUcs(table));
  Dxf_Axes();
  EXPECT_EQ(slotName(30), "U30");
  expectColumn(30, 3, 30, 0, 0);
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 30);
  // The name must be missing from every slot: the surplus system may not overwrite one stored
  // earlier.
  for (int slot = 1; slot <= 30; ++slot) EXPECT_NE(slotName(slot), "U31");
}

TEST_F(ImportUcs, ADegenerateUcsEndsTheStep) {
  struct Case {
    const char* what;
    Test_Ucs bad;
  };
  // Each case leaves no usable pair of directions. For y along x the cross product of (1, 0, 0)
  // and (-2, 0, 0) is zero, so there is no z. In the last case both components fit a double, but
  // their squares overflow.
  const Case cases[] = {
      {"zero x", {"BAD", {0, 0, 0}, {0, 0, 0}, {0, 1, 0}}},
      {"zero y", {"BAD", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
      {"y along x", {"BAD", {0, 0, 0}, {1, 0, 0}, {-2, 0, 0}}},
      {"x too short", {"BAD", {0, 0, 0}, {1e-30, 0, 0}, {0, 1, 0}}},
      {"x beyond the reals", {"BAD", {0, 0, 0}, {1e308, 1e308, 0}, {0, 1, 0}}},
  };
  for (const Case& c : cases) {
    rdwg_ucs_reset();
    yv::clearStoredAxes();
    open(drawingWithUcs({plain("GOOD"), c.bad, plain("AFTER")}));
    Dxf_Axes();
    EXPECT_EQ(slotName(1), "GOOD") << c.what;
    // Had the bad system merely been skipped, AFTER would now be in slot 2. Both slots being empty
    // shows that the step stopped there, while GOOD, stored before it, stays.
    EXPECT_EQ(slotName(2), "") << c.what;
    EXPECT_EQ(slotName(3), "") << c.what;
    EXPECT_EQ(Stored_Axes_Names.highestSlot, 1) << c.what;
    // The next round opens another drawing through the same handle table, so this one is closed
    // first and its handle cleared, leaving no pointer to a closed file.
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

TEST_F(ImportUcs, ANextFileCountsItsOwnTable) {
  // A walk left half-way by the first file does not carry into the next.
  open(drawingWithUcs({plain("A"), plain("B")}));
  std::string name;
  int length = 0, more = 0, status = 0;
  double origin[3], x[3], y[3];
  rdwg_next_ucs(name, length, origin, x, y, more, status);
  EXPECT_EQ(name, "A");
  adCloseFile(Dwg_Handle_Table.drawing);
  Dwg_Handle_Table.drawing = nullptr;
  rdwg_ucs_reset();
  open(drawingWithUcs({plain("C")}));
  // One record of the first file was read. Were that position kept, it would already be past the
  // end of this one-record table, and the call would give kNoUcs instead of C.
  rdwg_next_ucs(name, length, origin, x, y, more, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name, "C");
  EXPECT_EQ(more, 0);
}

// The other tests build their UCS records with drawingWithUcs; here the records come from another
// writer, so a misreading shared by that helper and the reader would show up.
TEST_F(ImportUcs, TheCoordinateSystemsEzdxfWroteBecomeStoredAxes) {
  std::ifstream in(std::string(YV_TEST_DATA) + "/ucs_ac1015.dxf", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  open(text.str());
  Dxf_Axes();
  EXPECT_EQ(slotName(1), "TURNED");
  // TURNED is a quarter turn about z: x points along the world's y, and y along its negative x.
  expectColumn(1, 0, 0, 1, 0);
  expectColumn(1, 1, -1, 0, 0);
  expectColumn(1, 2, 0, 0, 1);
  expectColumn(1, 3, 10, 20, 0);
  EXPECT_EQ(slotName(2), "UPRIGHT");
  // Column 0 is not checked for this one, but it follows from the other two: y × z = (0, 0, 1) ×
  // (0, -1, 0) = (1, 0, 0).
  expectColumn(2, 1, 0, 0, 1);
  expectColumn(2, 2, 0, -1, 0);
  expectColumn(2, 3, 0, 0, 5);
  EXPECT_EQ(slotName(3), "SLANTED");
  expectColumn(3, 0, 0.6, 0.8, 0);
  expectColumn(3, 1, -0.8, 0.6, 0);
  expectColumn(3, 3, 1, 1, 1);
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 3);
}

}  // namespace
